/*
 * Builds the river, its banks and what crosses it. The course is a straight line from south to
 * north, and distances along it are z minus its southern end, which is how bridges and the railway
 * turn into gaps. Water fills the whole course, while quays and boats are kept to the town and to
 * the stretches between gaps. Fixed bridges are drawn complete here; an opening bridge gets only
 * side solids and towers, and its two moving leaves are made separately by AddBridgeLeaves as
 * scene objects.
 */
#include <algorithm>

#include "content/city/CityScene.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Facades.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "content/city/scenery/Stretch.h"
#include "game/Layers.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

// How far the water runs on past the town at each end. It is also the distance along the course at
// which the town begins, and PlanRiver relies on that.
constexpr float kReachBeyondTown = 330;
constexpr Color kBridgeBlue = Color::Hex(0x3D8FC4);

bool IsBridge(const Place& place) { return place.kind == PlaceKind::Bridge || place.kind == PlaceKind::OpeningBridge; }

/// To the outside of its pavements or barriers.
float HalfWidthOf(const Place& bridge) {
    return bridge.size.x / 2 + (bridge.way->road->hasPavements ? kPavementWidth : 1.5f);
}

void AddWater(Scenery& scenery, const Stretch& reach, const River& river) {
    const float half = (river.east - river.west) / 2;
    scenery.AddSurface(reach.Extent(half + 1), [=](MeshBuilder& mesh, Detail detail) {
        // The bank walls lean inwards by 0.3 on their way to the water. The water sheet spans the
        // full width, so its edges lie behind them and leave no slit.
        reach.Sweep(mesh.Paint(kStone.Shaded(0.9f)), {{-half, 0}, {-half + 0.3f, river.level}});
        reach.Sweep(mesh, {{half - 0.3f, river.level}, {half, 0}});
        reach.Sweep(mesh.Slot(kWater).Paint(kRiver), {{-half, river.level}, {half, river.level}});
        if (detail == Detail::Far) return;
        // Seeded by where the reach starts, so the ripples fall in the same places whenever this
        // lambda runs, and differ from reach to reach.
        RandomStream random(int(reach.from));
        mesh.Slot(kShade).Paint(kWhite.WithAlpha(0.14f));
        for (int ripple = 0; ripple < 14; ++ripple) {
            const Vec3 point =
                reach.line->PointAt(random.Range(reach.from, reach.to), random.Range(3 - half, half - 3));
            mesh.Panel(point + kUp * (river.level + 0.03f), {0.3f, random.Range(2.f, 6.f)}, kUp);
        }
    });
}

void AddBoat(Scenery& scenery, const Pose& pose, Color hull) {
    scenery.Place(pose, {4, 4, 11}, [hull](MeshBuilder& mesh, Detail) {
        const std::vector<Vec2> plan{{-1.6f, -4.5f}, {-1.7f, 2}, {0, 5.2f}, {1.7f, 2}, {1.6f, -4.5f}};
        mesh.Paint(hull).Prism(plan, 0, 0.9f);
        // The deck reuses the outline, shrunk a little so that the hull shows as a rim round it.
        mesh.Paint(kWood.Shaded(1.3f)).Push({}, {}, {0.85f, 1, 0.92f}).Prism(plan, 0.9f, 0.96f).Pop();
        mesh.Paint(kTrim).Block({0, 0.9f, -1}, {2.2f, 1.6f, 3.6f});
        // Slightly larger than the cabin, so that it shows as a band of windows round all four
        // sides.
        mesh.Paint(kGlass).Box({0, 1.95f, -1}, {2.26f, 0.6f, 3.66f});
    });
}

/// A wall, a walk and a row of trees along one bank, between two bridges. `side` is 1 on the east bank, else -1.
void AddQuay(Plan& plan, const Stretch& reach, float half, float side, RandomStream& random) {
    Scenery& scenery = plan.scenery;
    const Polyline& line = *reach.line;
    const Vec3 from = line.PointAt(reach.from, side * (half + 0.2f)), to = line.PointAt(reach.to, side * (half + 0.2f));
    AddFence(scenery, from, to, FenceKind::Wall);
    // The wall's own solid is only 1.25 high; this one reaches up to 4 along the same line.
    scenery.AddWallSolid(from, to, 0.4f, 4);
    for (const Stretch& piece : reach.Divided(60)) {
        scenery.AddSurface(piece.Extent(half + 5), [=](MeshBuilder& mesh, Detail) {
            // Five metres wide with its middle at half + 2.5, so it begins right at the bank and
            // ends at half + 5, the extent given above.
            piece.Band(mesh.Slot(kPaving).Paint(kPlaza), side * (half + 2.5f), 5);
        });
    }
    int count = 0;
    for (float along = reach.from + 9; along < reach.to - 6; along += 16) {
        const Pose tree = line.PoseAt(along, side * (half + 8));
        // The district is tested first, so no land is claimed in the industrial one. Where the 4
        // by 4 plot can't be had, the tree is skipped along with its lantern and bench.
        if (DistrictAt(tree.position) == District::Industry || !plan.land.TryTake(tree, {4, 4})) continue;
        AddTree(scenery, tree.position, side < 0 ? TreeKind::Blossom : TreeKind::Round, random);
        // Counts only trees that were planted: the first, third, fifth and so on get a lantern and
        // a bench.
        if (++count % 2 == 0) continue;
        AddLantern(scenery, line.PointAt(along + 6, side * (half + 4.6f)));
        // The turn has opposite signs on the two banks, so the benches there face opposite ways.
        AddBench(scenery, Within(line.PoseAt(along, side * (half + 4.4f)), {}, side * 90));
    }
}

/// Three stone arches, in the frame of the bridge.
void DrawArches(MeshBuilder& mesh, float halfWidth, float length, float waterLevel) {
    // The outline starts with the top edge, from +z to -z, and comes back underneath through the
    // arches from -z to +z. It must stay one unbroken loop, because Extrude sweeps it across the
    // bridge from the left side to the right.
    std::vector<Vec3> side{{-halfWidth, -0.05f, length / 2}, {-halfWidth, -0.05f, -length / 2}};
    for (int arch = -1; arch <= 1; ++arch) {
        for (int step = 0; step <= 6; ++step) {
            const float angle = kPi * step / 6;
            // An arch springs from the water and rises to -0.5. With the water at -3, the height
            // goes from -3 to -0.5 and back. At a length of 60 each arch spans 17.2 of its 20 m,
            // which leaves piers of 2.8 between them.
            side.push_back({-halfWidth, waterLevel + (-0.5f - waterLevel) * std::sin(angle),
                            (arch - 0.43f * std::cos(angle)) * length / 3});
        }
    }
    mesh.Paint(kStone).Extrude(side, kRight * 2.f * halfWidth);
}

/// A steel bow above each side, with hangers.
void DrawBows(MeshBuilder& mesh, float halfWidth, float length, Color colour) {
    constexpr int kBays = 8;
    const auto top = [=](int i) {
        return Vec3{halfWidth, 9 * std::sin(kPi * i / kBays), (float(i) / kBays - 0.5f) * length};
    };
    mesh.Paint(colour, 0, 0.35f).BothSides([&] {
        for (int i = 0; i < kBays; ++i) {
            mesh.Beam(top(i), top(i + 1), Vec2{0.7f});
            // Flat puts the foot of the hanger on the deck. At i = 0 the bow itself is at that
            // height, so there is nothing to hang.
            if (i > 0) mesh.Beam(Flat(top(i)), top(i), Vec2{0.16f});
        }
    });
    // Ties the two bows together only near the top, about 8.3 and 9 above the deck, so that they
    // clear the road. They reach from side to side, so they stay outside BothSides.
    for (int i = 3; i <= 5; ++i) mesh.Beam(top(i) * Vec3{-1, 1, 1}, top(i), Vec2{0.4f});
}

void AddBridgeTowers(Scenery& scenery, const Place& bridge) {
    static constexpr Vec3 kTower{4, 11, 4};
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        // A tower is 4 wide, so with its middle 2.4 out its wall stands 0.4 clear of the
        // pavement's outer edge. Lengthwise it begins just where the bridge ends.
        const Pose base =
            Within(bridge.pose, {corner.x * (HalfWidthOf(bridge) + 2.4f), 0, corner.y * (bridge.size.y / 2 + 2)});
        AddBuilding(scenery, base, kTower, {1.5f, 5}, [](MeshBuilder& mesh, Detail detail) {
            DrawWalls(mesh.Paint(kStone), {}, kTower);
            ForEachWall(mesh, kTower, [&](float width, int side) {
                // The first row is at 8.5, near the top of the 11 m walls, and the side number as
                // seed lets the walls differ.
                DrawWindows(mesh, detail, width, {.firstRow = 8.5f, .seed = side});
            });
            DrawHippedRoof(mesh, kTower, 4, kBridgeBlue);
        });
    }
}

void AddBridge(Plan& plan, const Place& bridge) {
    const float half = HalfWidthOf(bridge), length = bridge.size.y, level = plan.network.river.level;
    const bool isPaved = bridge.way->road->hasPavements, isWide = bridge.way->lanes.size() > 1;
    for (float x : {-half - 0.25f, half + 0.25f}) {
        const Vec3 from = bridge.ToWorld({x, 0, -length / 2}), to = bridge.ToWorld({x, 0, length / 2});
        // Both kinds of bridge get these tall solids. The low wall that can be seen is added only
        // on fixed bridges with pavements.
        plan.scenery.AddWallSolid(from, to, 0.4f, 4);
        if (bridge.kind == PlaceKind::Bridge && isPaved) AddFence(plan.scenery, from, to, FenceKind::Wall);
    }
    // The roadway of an opening bridge has to move, so none of it is drawn into the fixed scenery.
    if (bridge.kind == PlaceKind::OpeningBridge) return AddBridgeTowers(plan.scenery, bridge);
    plan.scenery.Place(Within(bridge.pose, kUp * level), {2 * half + 2, 13, length}, [=](MeshBuilder& mesh, Detail) {
        // The model is placed at water level so that its box reaches down to the piers. This Push
        // takes the offset back, so the arches and bows are still measured from the road.
        DrawArches(mesh.Push(-kUp * level), half + 0.5f, length, level);
        if (isPaved && isWide) DrawBows(mesh, half + 0.25f, length, kRed);
        mesh.Pop();
    });
}

// Builds one leaf with its hinge at z 0 and its tip at z `length`, so turning the object about its
// own origin lifts the tip. The road surface is at y 0, and the steel deck's top lies 0.02 below
// it.
MeshData LeafMesh(float roadHalfWidth, float length) {
    const float half = roadHalfWidth + kPavementWidth;
    MeshBuilder mesh;
    mesh.Paint(kBridgeBlue).Box({0, -0.42f, length / 2}, {2 * half, 0.8f, length});
    mesh.BothSides([&] {
        mesh.Paint(kPavement).Block({roadHalfWidth + kPavementWidth / 2, -0.02f, length / 2},
                                    {kPavementWidth, kKerbHeight, length});
        constexpr int kBays = 4;
        // The girder slopes from 3.4 at the hinge down to 1.2 at the tip.
        const auto top = [&](int i) { return Vec3{half, 3.4f - 0.55f * i, length * i / kBays}; };
        for (int i = 0; i < kBays; ++i) {
            mesh.Paint(kBridgeBlue).Beam(top(i), top(i + 1), Vec2{0.35f}).Beam(top(i), Flat(top(i + 1)), Vec2{0.22f});
            mesh.Beam(Flat(top(i + 1)), top(i + 1), Vec2{0.22f});
        }
        // Mirrored by BothSides, this makes the double line along the middle of the road.
        mesh.Push().Slot(kRoadPaint).Paint(kYellowPaint).Panel({0.15f, 0, length / 2}, {0.17f, length}, kUp).Pop();
    });
    return mesh.Slot(kAsphalt).Paint(kYard).Panel({0, 0, length / 2}, {2 * roadHalfWidth, length}, kUp).Take();
}

}  // namespace

void PlanRiver(Plan& plan) {
    const RoadNetwork& network = plan.network;
    const River& river = network.river;
    const float x = (river.west + river.east) / 2, half = (river.east - river.west) / 2;
    const float south = network.limits.min.y - kReachBeyondTown;
    // The limits are flat, so their y is the world's z. The north end reaches 100 farther past the
    // town than the south end.
    const Stretch course(Polyline({{x, 0, south}, {x, 0, network.limits.max.y + 100 + kReachBeyondTown}}));
    for (const Stretch& reach : course.Divided(50)) AddWater(plan.scenery, reach, river);

    // The first gap is for the railway, whose truss is just under 7 wide. The z of the line's
    // start is used, so the railway has to cross the river at that same z.
    std::vector<Vec2> gaps{{network.railway.line.PointAt(0).z - south, 7}};
    for (const Place& place : network.places) {
        if (!IsBridge(place)) continue;
        AddBridge(plan, place);
        // With the course starting at z -830, for example, a bridge at z 0 is the gap round
        // distance 830.
        gaps.push_back({place.pose.position.z - south, 2 * HalfWidthOf(place)});
    }
    std::ranges::sort(gaps, {}, &Vec2::x);
    // One stream serves all quays and boats in turn, so a change to the trees on one reach also
    // shifts what comes on later ones.
    RandomStream random(13);
    for (const Stretch& reach : course.Part(kReachBeyondTown, network.limits.max.y - south).Around(gaps)) {
        for (float side : {-1.f, 1.f}) {
            AddQuay(plan, reach, half, side, random);
            // Boats keep 14 m from either end of their reach, and shorter reaches get none.
            if (reach.Length() < 60) continue;
            const Pose mooring = course.line->PoseAt(random.Range(reach.from + 14, reach.to - 14), side * (half - 5));
            AddBoat(plan.scenery, Within(mooring, kUp * river.level), side < 0 ? kRed : kYellowPaint);
        }
    }
}

void AddBridgeLeaves(const Place& bridge) {
    const float half = bridge.size.x / 2, length = bridge.size.y / 2;
    const Vec3 extent{2 * (half + kPavementWidth), 0.8f, length};
    // Spans y -1.9 to 3.9, enough for the deck's underside at -0.82 and the girders at the hinge.
    const Bounds bounds = Bounds::FromCenter({0, 1, length / 2}, extent + Vec3{1, 5, 1});
    // Both leaves share this mesh. The lambda copies the two measures, so it doesn't depend on
    // `bridge` living on.
    const MeshPtr mesh = Mesh::Lazy(bounds, [=] { return LeafMesh(half, length); });
    for (int i = 0; i < 2; ++i) {
        // The directions are the world's, not those of the bridge's pose, so the bridge must run
        // from west to east. The first leaf is hinged at the west end and points east, the second
        // the other way round, and their tips meet in the middle.
        const Vec3 direction = i == 0 ? kRight : -kRight;
        SceneObject& leaf = SceneObject::Create(kBridgeLeafNames[i]);
        leaf.SetPose({bridge.pose.position - direction * length, LookRotation(direction)});
        leaf.tag = Tags::kStreet;
        leaf.layer = Layers::kGround;
        leaf.Add<MeshRenderer>(mesh, SceneryMaterials());
        // Centred at -0.42, the collider matches the steel deck exactly; the pavements and girders
        // have none.
        leaf.Add<BoxCollider>(extent, Vec3{0, -extent.y / 2 - 0.02f, length / 2});
    }
}

}  // namespace tarnhill::City
