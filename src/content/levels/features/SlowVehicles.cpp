// Vehicles that the driver has to wait behind: a school bus at its stop, and a truck full of hay.

#include "content/city/Signs.h"
#include "content/levels/features/Staging.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/Walkers.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/traffic/SimpleTrafficCar.h"
#include "game/level/hazards/SceneryTriggers.h"
#include "game/level/rules/SpecialZones.h"

namespace tarnhill::Features {
namespace {

constexpr float kBusSeconds = 10;

/// A car of the town's traffic that stands at `point` until it is enabled.
SimpleTrafficCar& AddWaitingVehicle(Course& course, const AssetField& feature, const std::string& model,
                                    const RoutePoint& point) {
    if (course.file.traffic <= 0 || !point.way) feature.Fail("it needs a road, and a level with traffic");
    SimpleTrafficCar& vehicle = AddTrafficCar(course.Owner(), model);
    course.After(0, [&vehicle, place = point.pose.position] { StandInTraffic(vehicle, place); });
    return vehicle;
}

/// A stop sign, readable from both sides, that swings out from the left side of the bus and folds back again.
Animator& AddStopArm(SceneObject& bus, Vec3 hinge) {
    constexpr float kFolded = -90, kSwing = 0.08f;
    SceneObject& arm = bus.AddChild("Stop Arm", hinge, Euler(0, kFolded, 0));
    for (float heading : {0.f, 180.f})
        City::AddSignPlate(arm, "stop", Moved(Turned({-kRight * 0.5f, {}}, heading), -kForward * 0.02f), 0.7f);
    const auto swing = [](SceneObject& root, float phase) {
        root.SetLocalRotation(Euler(0, SmoothStep(kFolded, 0, std::min(phase, 1 - phase) / kSwing), 0));
    };
    return AddWaitingAnimator(arm, {.length = kBusSeconds, .pose = swing});
}

SceneObject& AddBusLamps(SceneObject& bus, Vec3 size) {
    SceneObject& lamps = bus.AddChild("Warning Lamps");
    lamps.SetActive(false);
    for (float z : {-size.z / 2 - 0.05f, size.z / 2 - 1.55f})
        AddFlashingPair(lamps.AddChild("Pair"), {0.8f, size.y - 0.25f, z}, 0.17f);
    return lamps;
}

/// The whole width of the road beside the bus, and some way beyond its ends.
SceneObject& AddBusZone(Course& course, const Pose& middle, Vec2 size) {
    constexpr Color kRed = Color::Hex(0xFF2E2E);
    SceneObject& zone = AddRuleVolume(course.Owner(), "School Bus Zone", middle, size);
    zone.SetActive(false);
    zone.Add<ColliderGeneric>().selfDestroyTime = static_cast<int>(kBusSeconds);
    MeshBuilder patch;
    patch.Paint(kRed.WithAlpha(0.3f), 0, 1).Panel({}, size, kUp).Paint(kRed, 0, 1);
    for (float end : {-0.5f, 0.5f}) patch.Panel(kForward * (end * size.y), {size.x, 0.5f}, kUp);
    AddRoadPaint(zone, "Patch", patch);
    return zone;
}

/// They cross from the kerb of `way` to the other one, `distance` along it and a little beyond.
void AddPupils(Course& course, const City::Way& way, float distance, SceneObject& trigger) {
    constexpr Color kJumpers[] = {Color::Hex(0xD9424A), Color::Hex(0x2F8FE6), Color::Hex(0x35B36A)};
    constexpr FigureLook::Hair kHair[] = {FigureLook::Hair::Short, FigureLook::Hair::Ponytail, FigureLook::Hair::Bob};
    for (int index = 0; index < 3; ++index) {
        FigureLook look = FigureLook::Named("Pupil");
        look.top = kJumpers[index];
        look.hair = kHair[index];
        const float along = distance + 0.9f * index, setback = 0.3f + 0.4f * index;
        AddCrossingPedestrian(course.Owner(), look, way.RoadsidePose(along, setback).position,
                              way.opposite->RoadsidePose(way.Length() - along, 1.8f).position, trigger);
    }
}

/// A bus that stands at "where", on either side of the route's road, and lets its pupils cross as the car comes.
void SchoolBus(Course& course, const AssetField& feature) {
    constexpr float kMargin = 6, kWarningDistance = 26;
    feature.AllowOnly({"type", "where"});
    const RoutePoint point = course.Locate(feature["where"]);
    SimpleTrafficCar& bus = AddWaitingVehicle(course, feature, "SchoolBus", point);
    const City::Way& way = *point.way;
    const float reach = bus.size.z / 2 + kMargin;
    SceneObject& zone = AddBusZone(course, way.centre.PoseAt(point.distance), {2 * way.road->halfWidth, 2 * reach});

    const float warning = point.along - reach - kWarningDistance;
    auto& stop = course.AddGate("School Bus Stops", warning, 12).Add<BusStopTrigger>();
    stop.stop1 = AddStopArm(bus.Owner(), {-bus.size.x / 2, 1.9f, 2});
    stop.stop2 = AddStopArm(bus.Owner(), {-bus.size.x / 2, 1.9f, 0.4f - bus.size.z / 2});
    stop.tailLights = AddBusLamps(bus.Owner(), bus.size);
    stop.colliderBus = zone;

    SceneObject& doors = course.AddGate("Pupils Cross", warning, 12);
    AddPupils(course, way, point.distance + bus.size.z / 2 + 2, doors);
    doors.Add<CarEvent>().entered = [&bus, &course] { course.After(kBusSeconds, [&bus] { ReleaseIntoTraffic(bus); }); };
    PostSigns(course, warning + 8, {"schoolBusStop"});
    course.guide.stops.push_back({.at = point.along - reach, .isClear = [&zone] { return !zone.ActiveSelf(); }});
}

void AddHayLoad(SceneObject& truck, Vec3 size) {
    constexpr Vec3 kBale{0.82f, 0.5f, 0.95f};
    MeshBuilder mesh;
    for (int layer = 0; layer < 3; ++layer) {
        for (int bale = 0; bale < 4; ++bale) {
            const Vec3 middle{(bale % 2 - 0.5f) * kBale.x + 0.05f * (layer % 2), 1.2f + layer * kBale.y,
                              0.6f - size.z / 2 + bale / 2 * kBale.z};
            mesh.Paint(Color::Hex(0xE6C257).Shaded(1 - 0.08f * ((bale + layer) % 3))).BevelledBox(middle, kBale, 0.07f);
            mesh.Paint(Color::Hex(0x9A6A42)).Box(middle, {0.04f, kBale.y + 0.02f, kBale.z + 0.02f});
        }
    }
    AddModel(truck, "Hay", {}, mesh);
}

/// A pickup at "where" that crawls ahead of the car, and turns off onto the way "leaves".
void HayTruck(Course& course, const AssetField& feature) {
    constexpr float kSetsOffAt = 36;  // Metres behind it.
    feature.AllowOnly({"type", "where", "leaves"});
    const RoutePoint point = course.Locate(feature["where"]);
    SimpleTrafficCar& truck = AddWaitingVehicle(course, feature, "Pickup", point);
    const City::Way& leaves = ReadWayName(feature["leaves"]);
    if (leaves.from != point.way->to) feature["leaves"].Fail("it must begin where the truck's way ends");
    truck.temper = 0.5f;
    truck.itinerary = City::Roads().RouteThrough({point.way->from->name, leaves.from->name, leaves.to->name}).path;
    AddHayLoad(truck.Owner(), truck.size);
    course.AddGate("Hay Truck Sets Off", point.along - kSetsOffAt).Add<CarEvent>().entered = [&truck] {
        truck.SetEnabled(true);
    };
}

}  // namespace

void RegisterSlowVehicles() { Register({{"schoolBus", SchoolBus}, {"hayTruck", HayTruck}}); }

}  // namespace tarnhill::Features
