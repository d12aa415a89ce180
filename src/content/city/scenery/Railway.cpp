/*
 * Lays out the railway along the network's one line. Level crossings come first, because each also
 * yields a gap that the ordinary track leaves open. The river is added to the same list only after
 * the track is laid, so that the track runs on over the bridge while the fences stop there. Tunnel
 * portals close off both ends of the line, and a platform is set beside it. Gaps are pairs of a
 * middle and a width, both measured along the line.
 */
#include <algorithm>

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "content/city/scenery/Stretch.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

constexpr float kBedWidth = 4.4f;
constexpr float kHalfGauge = 0.78f;

void DrawTrack(MeshBuilder& mesh, Detail detail, const Stretch& track) {
    track.Band(mesh.Slot(kPaving).Paint(Color::Hex(0x94897C)), 0, kBedWidth);
    if (detail != Detail::Far)
        track.Dashes(mesh.Slot(kCoating).Paint(kWood.Shaded(0.62f)), 0, 2.7f, 0.36f,
                     detail == Detail::Near ? 0.6f : 1.56f);
    mesh.Slot(kSolid).Paint(kSteel, 0.3f);
    for (float x : {-kHalfGauge, kHalfGauge})
        track.Sweep(mesh, {{x - 0.08f, 0}, {x - 0.05f, 0.13f}, {x + 0.05f, 0.13f}, {x + 0.08f, 0}});
}

/// The rails lie flush with the road here.
void DrawLevelCrossing(MeshBuilder& mesh, const Stretch& track) {
    track.Band(mesh.Slot(kCoating).Paint(kYard.Shaded(1.3f)), 0, kBedWidth);
    for (float x : {-kHalfGauge, kHalfGauge}) track.Band(mesh.Slot(kRoadPaint).Paint(kIron), x, 0.2f);
}

void AddTrussBridge(Scenery& scenery, const Pose& middle, float length) {
    constexpr float kHalfWidth = 3.2f, kHeight = 6.5f;
    constexpr int kBays = 6;
    // Only the two side trusses are solid.
    for (float x : {-kHalfWidth, kHalfWidth}) scenery.AddSolid(Within(middle, {x, 0, 0}), {0.6f, kHeight, length});
    // The model is placed 1 m lower so that its box also takes in the deck, which hangs below the
    // rails. `node` adds that metre back, and the deck's top comes out at 0.98, just 0.02 under
    // the height of `middle`.
    scenery.Place(Within(middle, -kUp), {8, kHeight + 2, length}, [length](MeshBuilder& mesh, Detail) {
        const auto node = [length](float bay, float y) {
            // Bays count from one end, so 0 gives -length / 2, 3 the middle and 6 the far end.
            // Half values give the apexes between the feet.
            return Vec3{kHalfWidth, y + 1, (bay / kBays - 0.5f) * length};
        };
        mesh.Paint(kGreen).Box(kUp * 0.48f, {2 * kHalfWidth + 0.5f, 1, length}).BothSides([&] {
            mesh.Beam(node(0.5f, kHeight), node(kBays - 0.5f, kHeight), Vec2{0.45f});
            for (int bay = 0; bay < kBays; ++bay) {
                const Vec3 apex = node(bay + 0.5f, kHeight);
                mesh.Beam(node(bay, 0), apex, Vec2{0.35f}).Beam(apex, node(bay + 1, 0), Vec2{0.35f});
                // Runs only to the centre line, where x is 0; its mirror image from BothSides
                // completes the cross beam.
                mesh.Beam(apex, apex * Vec3{0, 1, 1}, Vec2{0.3f});
            }
        });
    });
}

/// `mouth` faces into the hill.
void AddTunnelPortal(Scenery& scenery, const Pose& mouth) {
    scenery.Place(mouth, {28, 17, 8}, [](MeshBuilder& mesh, Detail) {
        mesh.Paint(kStone.Shaded(0.9f)).Block({0, 0, 0.5f}, {26, 15, 5}, {0.8f, 1});
        mesh.Paint(kStone.Shaded(1.1f)).Disc({0, 4, -2.05f}, 4.2f, -kForward);
        // The opening is painted on, not hollow: a disc makes the arch and a panel from the ground
        // to y 4 fills in below it. Both lie 0.05 before the pale ring, which in turn lies 0.05
        // before the stone.
        mesh.Paint(kBlack).Disc({0, 4, -2.1f}, 3.3f, -kForward).Panel({0, 2, -2.1f}, {6.6f, 4}, -kForward);
    });
}

void AddPlatform(Scenery& scenery, const Pose& middle) {
    static constexpr Vec3 kSize{3.2f, 0.9f, 60};
    scenery.AddSolid(middle, kSize);
    scenery.Place(middle, kSize + Vec3{1, 5, 0}, [](MeshBuilder& mesh, Detail) {
        mesh.Paint(kPavement).Block({}, kSize).Paint(kGreen).Box(kUp * 4.6f, {3.4f, 0.25f, 40});
        // Five posts, from -18 to 18, carry a roof that is shorter than the platform.
        for (float z = -18; z < 19; z += 9) mesh.Paint(kTrim).Block({0, 0, z}, {0.2f, 4.6f, 0.2f});
    });
}

}  // namespace

void PlanRailway(Plan& plan) {
    const RoadNetwork& network = plan.network;
    Scenery& scenery = plan.scenery;
    const Stretch track(network.railway.line);
    const Polyline& line = *track.line;

    std::vector<Vec2> gaps;
    for (const Crossing& crossing : network.railCrossings) {
        // The width takes in the pavements on both sides of the road, so a half width of 4 with
        // pavements of 2 would leave a gap of 12.
        const Vec2 gap{line.Project(crossing.pose.position), 2 * (crossing.road->halfWidth + kPavementWidth)};
        const Stretch part = track.Part(gap.x - gap.y / 2, gap.x + gap.y / 2);
        scenery.AddSurface(part.Extent(kBedWidth),
                           [part](MeshBuilder& mesh, Detail) { DrawLevelCrossing(mesh, part); });
        gaps.push_back(gap);
    }
    // The crossings come in the network's order, but Around is given the gaps in order along the
    // line.
    std::ranges::sort(gaps, {}, &Vec2::x);
    for (const Stretch& part : track.Around(gaps)) {
        for (const Stretch& piece : part.Divided(50)) {
            scenery.AddSurface(piece.Extent(kBedWidth),
                               [piece](MeshBuilder& mesh, Detail detail) { DrawTrack(mesh, detail, piece); });
        }
    }

    // Assumes that the line crosses the river roughly at right angles, since the river's width
    // serves directly as the length of the bridge. Banks at x -20 and 20 would give a span of 40
    // round x 0.
    const Vec2 span{line.Project({(network.river.west + network.river.east) / 2, 0, 0}),
                    network.river.east - network.river.west};
    AddTrussBridge(scenery, line.PoseAt(span.x), span.y);
    gaps.push_back(span);
    // The river was appended last, so the list has to be sorted again before the fences are split
    // round it.
    std::ranges::sort(gaps, {}, &Vec2::x);
    for (const Stretch& part : track.Around(gaps)) {
        for (float x : {-network.railway.halfWidth, network.railway.halfWidth}) {
            AddFence(scenery, line.PointAt(part.from, x), line.PointAt(part.to, x), FenceKind::Wire);
        }
    }
    // The pose at the start looks along the line, away from the hill, so it is turned round. At
    // the far end the line already runs into the hill.
    AddTunnelPortal(scenery, Within(line.PoseAt(0), {}, 180));
    AddTunnelPortal(scenery, line.PoseAt(line.Length()));
    // At 4.1 to the left and 3.2 wide, the platform begins 2.5 from the middle of the track, 0.3
    // clear of the bed.
    AddPlatform(scenery, line.PoseAt(line.Project(network.PlaceNamed("Station Car Park").pose.position), -4.1f));
}

}  // namespace tarnhill::City
