/*
 * Lays out the park and the school as set pieces in the frame of their site, so that they turn and
 * move with its pose. The helpers at the top each add one feature, with its solids where it has
 * them, and the two planners place these by fixed offsets from the middle or the edges of the
 * site. Nothing here claims ground in plan.land; features keep apart only through their offsets
 * and, for the park's trees, a test of each spot. Changing a size or place therefore means
 * checking its neighbours by hand.
 */
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Facades.h"
#include "content/city/scenery/Landmarks.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "content/city/scenery/Stretch.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

/// A closed, slightly uneven oval in the frame of `pose`.
Polyline Oval(const Pose& pose, Vec2 radii) {
    constexpr int kCorners = 28;
    Polyline oval;
    // Goes one step past the last corner to come back to the first, so the line has 29 points for
    // 28 corners.
    for (int corner = 0; corner <= kCorners; ++corner) {
        const float angle = 2 * kPi * corner / kCorners;
        // The sine swells and shrinks the radii three times a round, by up to 9%: 1.09 times at 30
        // degrees, 0.91 times at 90. It is 0 at 0 and 180 degrees, where the oval keeps its plain
        // radius.
        const Vec2 point = Vec2{std::sin(angle), std::cos(angle)} * radii * (1 + 0.09f * std::sin(3 * angle));
        oval.Append(Within(pose, {point.x, 0, point.y}).position);
    }
    return oval;
}

void AddPath(Scenery& scenery, const Polyline& line, float width, Color colour = kPath) {
    const Stretch path(line);
    scenery.AddSurface(path.Extent(width),
                       [=](MeshBuilder& mesh, Detail) { path.Band(mesh.Slot(kPaving).Paint(colour), 0, width); });
}

void AddPond(Scenery& scenery, const Polyline& shore) {
    const Stretch rim(shore);
    scenery.AddSurface(rim.Extent(1), [rim](MeshBuilder& mesh, Detail) {
        const std::vector<Vec3>& points = rim.line->Points();
        // Leaves out the last point, which only repeats the first to close the shore.
        mesh.Slot(kWater).Paint(kRiver.Shaded(1.15f)).Polygon({points.begin(), points.end() - 1});
        // The profile of the rim, across and up: a kerb 0.35 m high and 0.9 m wide at its foot,
        // lying mostly to one side of the line.
        rim.Sweep(mesh.Slot(kSolid).Paint(kStone), {{-0.7f, 0}, {-0.5f, 0.35f}, {0, 0.35f}, {0.2f, 0}});
    });
    // One solid for each pair of neighbouring points. The shore must be closed, or the ring of
    // solids would have a gap.
    for (std::size_t i = 1; i < shore.Points().size(); ++i)
        scenery.AddWallSolid(shore.Points()[i - 1], shore.Points()[i], 0.9f, 1);
}

void AddBandstand(Scenery& scenery, Vec3 base) {
    scenery.AddPostSolid(base, 3.6f, 3);
    scenery.Place({base, {}}, {11, 8, 11}, [](MeshBuilder& mesh, Detail) {
        mesh.Paint(kStone).Lathe({{4.5f, 0}, {4.5f, 0.7f}, {0, 0.7f}}, 8, Shading::Flat);
        // The profile starts on the axis at 4.2 m, which closes the roof from below at the height
        // where the posts end.
        mesh.Paint(kRed).Lathe({{0, 4.2f}, {5.2f, 4.2f}, {1.2f, 6}, {0, 7.6f}}, 8, Shading::Flat);
        for (int post = 0; post < 8; ++post)
            mesh.Paint(kTrim).Block(HeadingDirection(45.f * post) * 4.f, {0.25f, 4.2f, 0.25f});
    });
}

void AddPlayground(Scenery& scenery, const Pose& base) {
    // A single box stands for all the equipment, and the ground round it stays free to walk on.
    scenery.AddSolid(base, {11, 2.5f, 3});
    scenery.Place(base, {18, 5, 12}, [](MeshBuilder& mesh, Detail detail) {
        mesh.Push().Slot(kPaving).Paint(Color::Hex(0xEFD596)).Panel({}, {17, 11}, kUp).Pop();
        if (detail == Detail::Far) return;
        for (float x : {-5.5f, -1.f}) {
            // Two beams lean together from z = -1.2 and 1.2 to meet at the top, forming one end of
            // the swing frame.
            for (float z : {-1.2f, 1.2f}) mesh.Paint(kRed).Beam({x, 0, z}, {x, 2.8f, 0}, Vec2{0.15f});
        }
        mesh.Beam({-5.5f, 2.8f, 0}, {-1, 2.8f, 0}, Vec2{0.15f});
        // The hangers are 2.2 m long about a middle of 1.7 m, so they run from the seat at 0.6 m
        // to the crossbeam at 2.8 m.
        for (float x : {-4.2f, -2.3f})
            mesh.Paint(kIron)
                .Box({x, 1.7f, 0}, {0.05f, 2.2f, 0.05f})
                .Paint(kBlue)
                .Box({x, 0.6f, 0}, {0.8f, 0.1f, 0.4f});
        mesh.Paint(kBlue)
            .Block({4, 0, 1}, {1.8f, 3, 1.8f})
            .Paint(kRed)
            .Block({4, 3, 1}, {2.4f, 1.3f, 2.4f}, Vec2{0.02f});
        mesh.Paint(kYellowPaint).Beam({4, 1.9f, 0.2f}, {4, 0.15f, -3.6f}, {0.9f, 0.14f});
    });
}

void AddPitch(Scenery& scenery, const Pose& middle, Vec2 size) {
    scenery.Lay(middle, size, [size](MeshBuilder& mesh, Detail) {
        constexpr int kStripes = 10;
        for (int stripe = 0; stripe < kStripes; ++stripe) {
            mesh.Slot(kPaving).Paint(kGrass.Shaded(stripe % 2 ? 0.86f : 0.96f));
            // Stripe i is centred at (i + 0.5) / 10 of the length, counted from one end: on a
            // pitch of 60 m the first lies at -27 and is 6 m wide.
            mesh.Panel({((stripe + 0.5f) / kStripes - 0.5f) * size.x, 0, 0}, {size.x / kStripes, size.y}, kUp);
        }
        mesh.Slot(kRoadPaint).Paint(kWhitePaint);
        for (float side : {-0.5f, 0.f, 0.5f}) mesh.Panel({side * size.x, 0, 0}, {0.25f, size.y}, kUp);
        for (float side : {-0.5f, 0.5f}) mesh.Panel({0, 0, side * size.y}, {size.x, 0.25f}, kUp);
        mesh.Slot(kSolid).BothSides([&] {
            for (float z : {-3.f, 3.f}) mesh.Block({size.x / 2, 0, z}, {0.16f, 2.4f, 0.16f});
            // The bar is longer than the 6 m between the posts by one thickness, so it ends level
            // with their outer faces.
            mesh.Box({size.x / 2, 2.4f, 0}, {0.16f, 0.16f, 6.16f});
        });
    });
}

/// Round the edge of a site, with a gate in the middle of its front and of its back.
void FenceWithGates(Scenery& scenery, const Place& site, FenceKind kind) {
    // Keeps the fence 1.8 m inside the edge of the site.
    const Vec2 half = site.size / 2.f - 1.8f;
    for (float x : {-1.f, 1.f}) {
        AddFence(scenery, site.ToWorld({x * half.x, 0, -half.y}), site.ToWorld({x * half.x, 0, half.y}), kind);
        // Each run starts 2.4 m from the middle, which leaves a gate 4.8 m wide. The site must be
        // wide enough for half.x to exceed that.
        for (float z : {-half.y, half.y})
            AddFence(scenery, site.ToWorld({x * 2.4f, 0, z}), site.ToWorld({x * half.x, 0, z}), kind);
    }
}

}  // namespace

void PlanPark(Plan& plan, const Place& park) {
    Scenery& scenery = plan.scenery;
    RandomStream random(3);
    constexpr Vec2 kPond{27, 15}, kWalk{38, 25};
    const Polyline walk = Oval(park.pose, kWalk);
    AddPond(scenery, Oval(park.pose, kPond));
    // Stands in the middle of the pond, sunk by 0.45 m.
    AddFountain(scenery, park.pose.position - kUp * 0.45f);
    AddPath(scenery, walk, 3.4f);
    for (float side : {-1.f, 1.f}) {
        // Joins the walk to a gate and ends 1 m outside the site. The walk's unevenness is 0 at x
        // = 0, so it passes exactly kWalk.y from the middle and the two meet.
        AddPath(scenery,
                Polyline({park.ToWorld({0, 0, side * kWalk.y}), park.ToWorld({0, 0, side * (park.size.y / 2 + 1)})}),
                3.4f);
        AddNameBoard(scenery, Within(park.pose, {7, 0, side * (park.size.y / 2 - 3)}, side > 0 ? 180 : 0), "TARN PARK",
                     kGreen);
    }
    // Repeats a group every 26 m. The path reaches 1.7 m to each side of its line, so offsets of
    // 2.2 m and more stand clear of it; the shrubs go on the side opposite the benches.
    for (float along = 9; along < walk.Length(); along += 26) {
        AddBench(scenery, Within(walk.PoseAt(along, -2.4f), {}, -90));
        AddLantern(scenery, walk.PointAt(along + 4, -2.2f));
        for (float ahead : {9.f, 15.f, 21.f}) AddShrubs(scenery, walk.PointAt(along + ahead, 4.4f), random);
    }
    // Kept in one place because the planting below must avoid the same points.
    const Vec3 features[] = {park.ToWorld({56, 0, 14}), park.ToWorld({-56, 0, 22})};
    AddBandstand(scenery, features[0]);
    AddPlayground(scenery, {features[1], park.pose.rotation});
    FenceWithGates(scenery, park, FenceKind::Railing);

    constexpr float kGrid = 9.5f;
    for (float x = 6 - park.size.x / 2; x < park.size.x / 2 - 5; x += kGrid) {
        for (float z = 7 - park.size.y / 2; z < park.size.y / 2 - 5; z += kGrid) {
            const Vec2 spot{x + random.Range(-2.5f, 2.5f), z + random.Range(-2.5f, 2.5f)};
            const Vec3 base = park.ToWorld({spot.x, 0, spot.y});
            // Dividing by the radii of the walk turns it into roughly a circle of radius 1, at
            // most 1.09 with its unevenness, so 1.28 leaves a margin outside it. A spot at (45,
            // 10) gives 1.25 and stays bare, while (48, 10) gives 1.32. The strip of 12 m either
            // side of the middle keeps the gates, their paths and the name boards open.
            const bool isClear = Length(spot / kWalk) > 1.28f && std::abs(spot.x) > 12 &&
                                 Distance(base, features[0]) > 11 && Distance(base, features[1]) > 13;
            // No number is drawn here for a spot that is not clear, so moving a feature also
            // changes the planting after it.
            if (isClear && random.Chance(0.2f)) {
                AddShrubs(scenery, base, random);
            } else if (isClear)
                AddTree(scenery, base, random.Chance(0.25f) ? TreeKind::Blossom : TreeKind::Round, random);
        }
    }
}

void PlanSchool(Plan& plan, const Place& school) {
    Scenery& scenery = plan.scenery;
    RandomStream random(5);
    // The front edge of the site, at negative z; the building, path, playground and trees are
    // measured from it.
    const float front = -school.size.y / 2;
    AddPublicBuilding(scenery, Within(school.pose, {0, 0, front + 27}),
                      {"TARNHILL SCHOOL", {60, 16}, 2, kBrick.Shaded(1.1f), kBlue});
    // Ends at the front wall: the building is centred 27 m in and is 16 m deep, so its wall stands
    // at 27 - 8 = 19.
    AddPath(scenery, Polyline({school.ToWorld({0, 0, front}), school.ToWorld({0, 0, front + 19})}), 5, kPavement);
    AddPlayground(scenery, Within(school.pose, {22, 0, front + 10}));
    // Measured from the middle of the site, unlike the building, and covers z from 2 to 36. The
    // back wall is at front + 35, so the two stay apart only if the site is more than 66 m deep.
    AddPitch(scenery, Within(school.pose, {0, 0, 19}), {60, 34});
    FenceWithGates(scenery, school, FenceKind::Railing);
    // On the other side of the path from the playground, which covers x from 13 to 31.
    for (float x : {-12.f, -22.f, -32.f})
        AddTree(scenery, school.ToWorld({x, 0, front + 8}), TreeKind::Blossom, random);
    for (float z = front + 10; z < -front; z += 14) {
        // Rows along both sides, 8 m outside the ends of the pitch at x = -30 and 30.
        for (float x : {-38.f, 38.f}) AddTree(scenery, school.ToWorld({x, 0, z}), TreeKind::Tall, random);
    }
}

}  // namespace tarnhill::City
