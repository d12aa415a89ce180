/*
 * Turns the places of the road network into scenery: car parks, yards, a roof deck, a toll plaza,
 * cliffs and the buildings beside them. PlanSites walks the places in order, paves their driveways
 * and hands each place to PlanPlace, which picks a routine by kind. Those routines share small
 * helpers that pave, outline, fence and light a rectangle in the site's own frame, where -z is the
 * front, with the driveways, and +z the back. Places also share a random stream, so one extra draw
 * changes what follows it, and plan.land, where earlier claims decide which later spots are still
 * free.
 */
#include <algorithm>

#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Landmarks.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"
#include "content/city/scenery/Stretch.h"
#include "engine/core/Strings.h"

namespace tarnhill::City {
namespace {

using namespace Colours;

/// Takes the ground for something `gap` metres behind a site, and gives its pose.
Pose Behind(Plan& plan, const Place& site, Vec2 size, float gap) {
    // With a site 40 m deep, a building 20 m deep and a gap of 5, the centre lies at z = 35 and
    // the building runs from 25 to 45.
    const Pose pose = Within(site.pose, {0, 0, (site.size.y + size.y) / 2 + gap});
    // Moving the claim forward by half the gap makes it cover the gap too, with 1.5 m to spare all
    // round. In the same example it runs from 18.5 to 46.5, so it also overlaps the back of the
    // site a little.
    plan.land.Take(Within(pose, {0, 0, -gap / 2}), size + Vec2{3, gap + 3});
    return pose;
}

void Pave(Scenery& scenery, const Pose& pose, Vec2 size, Color colour, Slot slot = kAsphalt) {
    scenery.Lay(pose, size, [=](MeshBuilder& mesh, Detail) { mesh.Slot(slot).Paint(colour).Panel({}, size, kUp); });
}

/// Large slabs of slightly different shades, so that an empty yard isn't featureless.
void PaveYard(Scenery& scenery, const Place& site, Color colour) {
    scenery.Lay(site.pose, site.size, [size = site.size, colour](MeshBuilder& mesh, Detail) {
        // Slabs are about 10 m, stretched to fill the yard exactly: 46 m gives 4 columns of 11.5
        // m. The floor of 1 keeps a yard narrower than 10 m from dividing by zero.
        const int columns = std::max(1, int(size.x / 10)), rows = std::max(1, int(size.y / 10));
        const Vec2 slab = size / Vec2{columns, rows};
        // A stream of its own, seeded afresh on each call, gives the same shades whenever the mesh
        // is built and leaves the shared stream alone.
        RandomStream random(columns);
        for (int i = 0; i < columns * rows; ++i) {
            const Vec2 middle = (Vec2{i % columns, i / columns} + 0.5f) * slab - size / 2.f;
            mesh.Slot(kAsphalt)
                .Paint(colour.Shaded(random.Range(0.96f, 1.04f)))
                .Panel({middle.x, 0, middle.y}, slab, kUp);
        }
    });
}

// The edge that `isOpenBehind` leaves out is the one at -z. For a pose aligned with its site that
// is the side towards the driveways, which is how the loading docks open onto their yard.
void Outline(Scenery& scenery, const Pose& pose, Vec2 size, Color colour, bool isOpenBehind = false) {
    scenery.Lay(pose, size, [=](MeshBuilder& mesh, Detail detail) {
        constexpr float kWidth = 0.14f;
        // The lines are only 14 cm wide, so the far model goes without them.
        if (detail == Detail::Far) return;
        mesh.Slot(kRoadPaint).Paint(colour).BothSides([&] { mesh.Panel({size.x / 2, 0, 0}, {kWidth, size.y}, kUp); });
        mesh.Panel({0, 0, size.y / 2}, {size.x, kWidth}, kUp);
        if (!isOpenBehind) mesh.Panel({0, 0, -size.y / 2}, {size.x, kWidth}, kUp);
    });
}

/// Fences a site just outside its edge, but for its driveways.
void Enclose(Scenery& scenery, const Place& site, FenceKind kind, bool hasBack = true) {
    const Vec2 half = site.size / 2.f + 0.5f;
    // The front run lies half a metre inside the site's edge, while the sides and back lie half a
    // metre outside theirs.
    const float front = 1 - half.y;
    const auto run = [&](Vec2 from, Vec2 to) {
        AddFence(scenery, site.ToWorld({from.x, 0, from.y}), site.ToWorld({to.x, 0, to.y}), kind);
    };
    // The front is fenced from +x to -x, leaving a hole at each driveway, so driveways must come
    // in order of rising distance. For a site at distance 100 with half.x = 20.5, an 8 m driveway
    // at distance 90 has x = 10 and reach = 4.5: fence runs from 20.5 to 14.5, then again from 5.5
    // to -20.5. Without driveways the last run spans the whole front.
    float start = half.x;
    for (const Driveway& driveway : site.driveways) {
        const float x = site.distance - driveway.distance, reach = driveway.width / 2 + 0.5f;
        run({start, front}, {x + reach, front});
        start = x - reach;
    }
    run({start, front}, {-half.x, front});
    for (float x : {-half.x, half.x}) run({x, front}, {x, half.y});
    if (hasBack) run({-half.x, half.y}, half);
}

void Illuminate(Scenery& scenery, const Place& site) {
    const int count = std::max(1, int(site.size.y / 22));
    // One pair of lamps for every full 22 m of depth, and at least one pair, each in the middle of
    // its share. A site 50 m deep gets two pairs, at z = -12.5 and 12.5. They stand 0.6 m outside
    // the edge, just beyond the fence line.
    for (int i = 0; i < count; ++i) {
        const float z = ((i + 0.5f) / count - 0.5f) * site.size.y, x = site.size.x / 2 + 0.6f;
        AddStreetLamp(scenery, Within(site.pose, {x, 0, z}));
        AddStreetLamp(scenery, Within(site.pose, {-x, 0, z}, 180));
    }
    scenery.Lay(site.pose, site.size, [size = site.size](MeshBuilder& mesh, Detail) {
        // The scale stretches a single pool to the proportions of the site, so its size here is a
        // fraction of the site and not in metres.
        DrawLightPool(mesh.Push({}, {}, {size.x, 1, size.y}), {}, 0.55f, 0.55f);
        mesh.Pop();
    });
}

/// Trees and shrubs down both sides of a site.
void Border(Plan& plan, const Place& site, RandomStream& random) {
    int count = 0;
    for (float z = 4 - site.size.y / 2; z < site.size.y / 2; z += 6, ++count) {
        for (float side : {-1.f, 1.f}) {
            const Pose spot = Within(site.pose, {side * (site.size.x / 2 + 3.4f), 0, z});
            // Ground that is already taken leaves a hole in the row. `count` belongs to the row
            // and not to the plant, so the pattern of round tree, shrubs, blossom, shrubs keeps
            // its rhythm past such holes.
            if (!plan.land.TryTake(spot, {4, 4})) continue;
            if (count % 2) {
                AddShrubs(plan.scenery, spot.position, random);
            } else {
                AddTree(plan.scenery, spot.position, count % 4 ? TreeKind::Blossom : TreeKind::Round, random);
            }
        }
    }
}

// Puts flags and a public building behind a site, with a paved strip between. Behind gets the
// depth of the strip as its gap, so the building begins where the paving ends and the strip's
// ground is claimed along with it.
void AddForecourt(Plan& plan, const Place& site, const PublicBuilding& building) {
    constexpr float kDepth = 5;
    const Pose middle = Within(site.pose, {0, 0, (site.size.y + kDepth) / 2});
    Pave(plan.scenery, middle, {building.size.x, kDepth}, kPavement);
    for (float side : {-1.f, 1.f}) {
        for (int flag = 0; flag < 3; ++flag) {
            // Three flags stand on each side, counted inwards from the building's corners. For a
            // front of 46 m they are at 22, 18.5 and 15 m from the middle.
            const Vec3 base = Within(middle, {side * (building.size.x / 2 - 1 - 3.5f * flag), 0, -0.5f}).position;
            AddFlag(plan.scenery, base, flag == 1 ? kYellowPaint : building.accent);
        }
    }
    AddPublicBuilding(plan.scenery, Behind(plan, site, building.size, kDepth), building);
}

void PlanCarPark(Plan& plan, const Place& site, RandomStream& random) {
    Pave(plan.scenery, site.pose, site.size, kRoad.Shaded(1.08f));
    // Border draws from the shared stream before the bays take their shades from it, so swapping
    // these steps would change both.
    Border(plan, site, random);
    for (const Bay& bay : site.bays)
        Pave(plan.scenery, bay.pose, bay.size, kRoad.Shaded(random.Range(1.2f, 1.28f)), kCoating);
    for (const Bay& bay : site.bays) Outline(plan.scenery, bay.pose, bay.size, kWhitePaint, true);
    Enclose(plan.scenery, site, FenceKind::Hedge);
    Illuminate(plan.scenery, site);

    const std::pair<const char*, PublicBuilding> buildings[] = {
        {"Driving School", {"DRIVING SCHOOL", {46, 15}, 2, Color::Hex(0xF7F1E2), kBlue, true}},
        {"Mall Car Park", {"RIVERSIDE MALL", {72, 28}, 3, Color::Hex(0xFAE6C0), Color::Hex(0xE2622B), true}},
        {"Station Car Park", {"TARNHILL STATION", {48, 14}, 2, Color::Hex(0xD9A066), kGreen, false}},
    };
    // The name must match exactly. A car park with any other name gets no building.
    for (const auto& [name, building] : buildings) {
        if (site.name == name) AddForecourt(plan, site, building);
    }
}

void PlanContainers(Plan& plan, const Place& site, RandomStream& random) {
    const Vec2 half = site.size / 2.f + 2.6f;
    // Gives six places, from -32 to 32, along each side and across the back, whatever the size of
    // the site. A step of 12.8 leaves 0.8 m between stacks of 12 m.
    for (float along = -32; along < 36; along += 12.8f) {
        for (const Pose& pose : {Within(site.pose, {-half.x, 0, along}), Within(site.pose, {half.x, 0, along}),
                                 Within(site.pose, {along, 0, half.y}, 90)}) {
            // TryTake settles clashes, such as those where the side rows meet the back row. The
            // stack height is drawn only for a place that is free.
            if (plan.land.TryTake(pose, {2.5f, 12})) AddContainers(plan.scenery, pose, random.Range(1, 4), random);
        }
    }
    AddGantryCrane(plan.scenery, Within(site.pose, {0, 0, site.size.y / 2 - 6}), site.size.x + 2);
}

void PlanYard(Plan& plan, const Place& site, RandomStream& random) {
    PaveYard(plan.scenery, site, site.kind == PlaceKind::ContainerYard ? kYard.Shaded(1.25f) : kYard);
    Outline(plan.scenery, site.pose, site.size - 3.f, kYellowPaint);
    Enclose(plan.scenery, site, FenceKind::Wire);
    Illuminate(plan.scenery, site);
    // Reads the first driveway unchecked, so every yard needs at least one. The board stands 5 m
    // past half the driveway's width, measured from the middle of the site, and 0.3 m in front of
    // the front fence.
    const Pose board = Within(site.pose, {-site.driveways[0].width / 2 - 5, 0, 0.2f - site.size.y / 2});
    AddNameBoard(plan.scenery, board, ToUpper(site.name), site.kind == PlaceKind::Depot ? kRed : kBlue);
    if (site.kind == PlaceKind::ContainerYard) PlanContainers(plan, site, random);
    if (site.kind == PlaceKind::Depot) {
        AddWarehouse(plan.scenery, Behind(plan, site, {60, 20}, 1), {60, 20}, "CITY DEPOT", random);
        AddBooth(plan.scenery, Within(site.pose, {10, 0, 3 - site.size.y / 2}), {3, 3}, kRed);
    }
    if (site.name == "Fairground") {
        const Pose wheel = Within(site.pose, {-site.size.x / 2 - 8, 0, 0}, 90);
        // The quarter turn lays the 36 m along the side of the site and the 12 m across it. With
        // the centre 8 m out, the claim begins 2 m from the edge.
        plan.land.Take(wheel, {36, 12});
        AddFerrisWheel(plan.scenery, wheel);
    }
}

void PlanLoadingYard(Plan& plan, const Place& site, RandomStream& random) {
    PaveYard(plan.scenery, site, kYard);
    // The back stays unfenced because the warehouse, as wide as the site, closes it.
    Enclose(plan.scenery, site, FenceKind::Wire, false);
    Illuminate(plan.scenery, site);
    const Vec2 hall{site.size.x, 24};
    AddWarehouse(plan.scenery, Behind(plan, site, hall, 0.5f), hall, "TARNHILL FREIGHT", random);
    // Seven docks, 7.5 m apart and 5 m wide, need a yard 50 m across. Each runs from 11.5 m to 0.5
    // m short of the back edge.
    for (int dock = -3; dock <= 3; ++dock) {
        Outline(plan.scenery, Within(site.pose, {dock * 7.5f, 0, site.size.y / 2 - 6}), {5, 11}, kYellowPaint, true);
    }
}

void PlanWeighStation(Plan& plan, const Place& site) {
    PaveYard(plan.scenery, site, kYard);
    Enclose(plan.scenery, site, FenceKind::Wire);
    Illuminate(plan.scenery, site);
    Pave(plan.scenery, site.pose, {18, 5}, kSteel, kCoating);
    // The extra 0.2 m puts the painted line just outside the steel plate instead of on it.
    Outline(plan.scenery, site.pose, {18.2f, 5.2f}, kYellowPaint);
    AddBooth(plan.scenery, Within(site.pose, {0, 0, 9}), {8, 4}, kGreen);
    AddNameBoard(plan.scenery, Within(site.pose, {0, 0, 0.2f - site.size.y / 2}), "WEIGH STATION", kGreen);
}

// Builds the ramp up to a roof deck: a floor to drive on, the visible road with a low wall on
// either side, and solids for those walls. `halfWidth` is half the width between the walls, and
// the walls lie wholly outside it.
void PlanDeckRamp(Plan& plan, const Stretch& ramp, float halfWidth) {
    plan.land.TakeAlong(*ramp.line, halfWidth + 2);
    MeshBuilder floor;
    ramp.Band(floor, 0, 2 * halfWidth);
    plan.scenery.AddFloor(floor.Data());
    plan.scenery.AddStructure(ramp.Extent(halfWidth + 1), [=](MeshBuilder& mesh, Detail) {
        for (float x : {-halfWidth - 0.4f, halfWidth}) {
            // The profile reaches 5 m below the road surface, so that the sides stay closed down
            // to the ground as the ramp climbs.
            ramp.Sweep(mesh.Paint(kConcrete), {{x, -5}, {x, 1}, {x + 0.4f, 1}, {x + 0.4f, -5}});
        }
        ramp.Band(mesh.Slot(kAsphalt).Paint(kYard), 0, 2 * halfWidth);
        ramp.Dashes(mesh.Slot(kRoadPaint).Paint(kYellowPaint), 0, 0.17f, 2, 2);
    });
    for (float x : {-halfWidth - 0.2f, halfWidth + 0.2f}) {
        // One straight solid serves a whole side from end to end, so it fits a ramp that is
        // straight in plan.
        plan.scenery.AddWallSolid(ramp.line->PointAt(0, x), Flat(ramp.line->PointAt(ramp.to, x)), 0.4f, 5.5f);
    }
}

// Needs an aisle, whose first entry is the line of the ramp, and a driveway, whose width sets that
// of the ramp.
void PlanRoofDeck(Plan& plan, const Place& deck) {
    PlanDeckRamp(plan, Stretch(deck.aisles[0]), deck.driveways[0].width / 2);
    PaveYard(plan.scenery, deck, kYard.Shaded(1.15f));
    Outline(plan.scenery, deck.pose, deck.size - 3.f, kYellowPaint);
    Enclose(plan.scenery, deck, FenceKind::Wall);
    Illuminate(plan.scenery, deck);
    // The deck is above the ground, so unlike the other yards it needs a floor of its own. Half a
    // metre extra on every side carries it to the walls.
    plan.scenery.AddFloor(
        MeshBuilder().Push(deck.pose.position, deck.pose.rotation).Panel({}, deck.size + 1.f, kUp).Data());

    // The top stays 2 cm below the deck, so that the concrete doesn't coincide with the paving.
    const Vec3 storey{deck.size.x + 1.6f, deck.pose.position.y - 0.02f, deck.size.y + 0.8f};
    // Goes down from the deck to the ground. The shift of 0.4 m keeps the front flush with the
    // deck and puts all the extra depth at the back.
    const Pose base = Within(deck.pose, {0, -deck.pose.position.y, 0.4f});
    // Ends 0.8 m below the storey's top, which leaves the floor above to carry what drives on the
    // deck.
    plan.scenery.AddSolid(base, storey - kUp * 0.8f);
    plan.scenery.Place(base, storey, [storey](MeshBuilder& mesh, Detail) {
        mesh.Paint(kConcrete).Block({}, storey).Paint(kIron);
        // Each dark box passes right through the storey and shows 5 cm on both faces, so one box
        // makes two openings.
        for (float z = -storey.z / 2 + 4; z < storey.z / 2; z += 6.5f)
            mesh.Box({0, 2.1f, z}, {storey.x + 0.1f, 1.8f, 5});
        for (float x = 11; x < storey.x / 2; x += 6.5f)
            mesh.BothSides([&] { mesh.Box({x, 2.1f, 0}, {5, 1.8f, storey.z + 0.1f}); });
    });
}

void PlanTollPlaza(Plan& plan, const Place& toll) {
    constexpr float kHeadroom = 6.4f;
    const float edge = toll.size.x / 2 + 2.8f;
    for (float x : {-edge, 0.f, edge}) AddBooth(plan.scenery, Within(toll.pose, {x, 0, 0}), {1.7f, 4}, kBlue);
    const Vec3 canopy{2 * edge + 4, 1.6f, toll.size.y};
    plan.land.Take(toll.pose, {canopy.x, canopy.z});
    plan.scenery.Place(toll.pose, canopy + kUp * kHeadroom, [=](MeshBuilder& mesh, Detail) {
        mesh.Paint(kBlue).Box(kUp * (kHeadroom + canopy.y / 2), canopy);
        mesh.Paint(kTrim, 0, 0.7f).Box(kUp * kHeadroom, {canopy.x + 0.4f, 0.25f, canopy.z + 0.4f});
        // The second pass is turned by 180 degrees, so each direction of travel gets its own
        // posts, sign and light over its own half of the road.
        for (float heading : {0.f, 180.f}) {
            mesh.Push({}, Euler(0, heading, 0)).Paint(kTrim);
            for (float x : {-edge, 0.f, edge}) mesh.Block({x, 0, -5}, {0.6f, kHeadroom, 0.6f});
            DrawText(mesh, {edge / 2, kHeadroom + 0.9f, -canopy.z / 2 - 0.1f}, "PAY TOLL", 1, edge, kWhite);
            DrawLightPool(mesh, {edge / 2, 0, 0}, 11, 1.4f);
            mesh.Pop();
        }
    });
}

/// A cliff along the left of the place's way.
void PlanRockFall(Plan& plan, const Place& place, RandomStream& random) {
    const Polyline& road = place.way->centre;
    // The cliff covers 1.3 times the length of the place. The second tier stands 7 m farther back
    // and is 9 m taller, so it shows above the first.
    for (float along = -place.size.y * 0.65f; along < place.size.y * 0.65f; along += 5) {
        for (int tier = 0; tier < 2; ++tier) {
            const Vec3 size{random.Range(4.f, 5.5f) + 2 * tier, random.Range(7.f, 11.f) + 9 * tier,
                            random.Range(4.f, 5.5f) + 2 * tier};
            // Sunk by 1.5 m to hide the foot of the rock where the ground isn't level with the
            // road.
            const Vec3 base = road.PointAt(place.distance + along, -place.size.x / 2 - 8 - 7 * tier) - kUp * 1.5f;
            const Color colour = kRock.Shaded(random.Range(0.85f, 1.1f));
            // The profile has a radius of 1, so a rock is twice `size` across, hence the doubled
            // width and depth. Shade and size are drawn beforehand and captured, which keeps a
            // rock the same at every level of detail.
            plan.scenery.Place({base, Euler(0, random.Range(0.f, 360.f), 0)}, size * Vec3{2, 1, 2},
                               [=](MeshBuilder& mesh, Detail) {
                                   mesh.Paint(colour)
                                       .Push({}, {}, size)
                                       .Lathe({{1, 0}, {0.9f, 0.55f}, {0.5f, 0.92f}, {0, 1}}, 5, Shading::Flat)
                                       .Pop();
                               });
        }
    }
}

void PlanBusStop(Plan& plan, const Place& stop) {
    const Pose shelter = Within(stop.way->RoadsidePose(stop.distance, kPavementWidth + 0.7f), -kUp * kKerbHeight, 90);
    AddBusShelter(plan.scenery, shelter);
    plan.land.Take(shelter, {6, 1.6f});
}

// Kinds without a case get nothing here beyond the driveways that PlanSites has paved. The opening
// bridge is one of them: the street code leaves a gap in the road for it.
void PlanPlace(Plan& plan, const Place& place, RandomStream& random) {
    switch (place.kind) {
        case PlaceKind::CarPark:
            return PlanCarPark(plan, place, random);
        case PlaceKind::Yard:
        case PlaceKind::ContainerYard:
        case PlaceKind::Depot:
            return PlanYard(plan, place, random);
        case PlaceKind::RoofDeck:
            return PlanRoofDeck(plan, place);
        case PlaceKind::LoadingYard:
            return PlanLoadingYard(plan, place, random);
        case PlaceKind::WeighStation:
            return PlanWeighStation(plan, place);
        case PlaceKind::FireHouse:
            Pave(plan.scenery, place.pose, place.size, kYard);
            Outline(plan.scenery, place.pose, place.size - 2.f, kRed);
            return AddFireHouse(plan.scenery, Behind(plan, place, {place.size.x, 18}, 0), {place.size.x, 18});
        case PlaceKind::School:
            return PlanSchool(plan, place);
        case PlaceKind::Park:
            return PlanPark(plan, place);
        case PlaceKind::BusStop:
            return PlanBusStop(plan, place);
        case PlaceKind::TollPlaza:
            return PlanTollPlaza(plan, place);
        case PlaceKind::RockFall:
            return PlanRockFall(plan, place, random);
        case PlaceKind::SharpBend:
            return plan.land.Take(place.pose, Vec2{1.5f * place.size.y});  // Room to run off the road.
        default:
            return;
    }
}

}  // namespace

// The fixed seed gives the same city on every run. Adding, removing or moving a place can change
// the random look of those after it.
void PlanSites(Plan& plan) {
    RandomStream random(11);
    for (const Place& place : plan.network.places) {
        for (const Driveway& driveway : place.driveways) {
            // It runs on under the raised ends of the pavement.
            const Vec2 size{driveway.width + 3, kPavementWidth};
            Pave(plan.scenery, Within(driveway.mouth, {0, 0, -size.y / 2}), size, kYard.Shaded(1.2f), kPaving);
        }
        PlanPlace(plan, place, random);
    }
}

}  // namespace tarnhill::City
