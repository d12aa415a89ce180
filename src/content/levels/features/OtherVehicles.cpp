// Vehicles that the driver has to make room for: one on an emergency call, and a truck with blind zones.

#include "content/city/Signs.h"
#include "content/levels/RoutePlanner.h"
#include "content/levels/features/Staging.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/Vehicles.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/traffic/AiCar.h"
#include "engine/traffic/SimpleTrafficCar.h"
#include "game/Layers.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/TimedZones.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/traffic/TrafficVolumes.h"

namespace tarnhill::Features {
namespace {

/// A "vehicle" with a "start" and a "route" of its own sets off with its siren on as the car passes "where". The lane
/// between "from" and "to" must be left clear until it has gone by, so the car's nose waits at "wait".
void Emergency(Course& course, const AssetField& feature) {
    constexpr float kSpeed = 11;
    feature.AllowOnly({"type", "vehicle", "start", "route", "where", "from", "to", "wait"});
    const std::string model = feature["vehicle"].String();
    const Polyline path = PlanRoute(feature).stretches.front().path;
    const float call = course.Locate(feature["where"]).along;
    const ScriptedCar scripted = AddScriptedCar(course.Owner(), model, path, kSpeed, course.guide.PoseAt(call), 16);
    scripted.frontDetector.isEmergencyVehicle = true;
    AiCar& car = scripted.car;
    car.followSignals = false;  // On a call, with its siren going, it has the right of way.
    SceneObject& vehicle = car.Owner();
    SceneObject& signals = vehicle.AddChild("Signals");
    signals.SetActive(false);
    AddEmergencySignals(signals, SimpleCar::Get(model));

    const RoadSpan span = RoadSpan::Read(course, feature);
    SceneObject& lane = AddLaneVolume(course.Owner(), "Emergency Lane", *span.way, span, span.way->lanes[0].offset, 1);
    lane.Add<EmergencySignal>();
    lane.SetActive(false);
    course.AddGate("Emergency Call", call, 16).Add<CarEvent>().entered = [&signals, &lane] {
        signals.SetActive(true);
        lane.SetActive(true);
    };
    const float goneBy = path.Project(span.way->LanePose(span.to).position);
    When(
        vehicle, [&vehicle, path, goneBy] { return path.Project(vehicle.Position()) >= goneBy; },
        [&lane] { lane.SetActive(false); });
    When(
        vehicle, [&car] { return car.waypointsPassed >= car.waypointsContainer->Count(); },
        [&vehicle] { vehicle.SetActive(false); });

    const RouteSpan onRoute = RouteSpan::Read(course, feature);
    PostSigns(course, call + 6, {"emergency"});
    course.guide.stops.push_back(
        {.at = course.Locate(feature["wait"]).along, .isClear = [&lane] { return !lane.ActiveSelf(); }});
    course.guide.stops.push_back({.at = onRoute.from - 12, .seconds = 4, .isLapse = true});
}

/// A zone that travels with the truck, shown as a red patch. `middle` and `size` are in the truck's frame.
void AddBlindZone(SceneObject& truck, Vec3 middle, Vec2 size) {
    constexpr Color kRed = Color::Hex(0xFF2E2E);
    SceneObject& zone = truck.AddChild("Blind Zone", middle);
    zone.layer = Layers::kRuleTriggers;
    AddTriggerBox(zone, {size.x, 2, size.y}, kUp);
    zone.Add<NoZoneTrigger>();

    MeshBuilder patch;
    patch.Paint(kRed.WithAlpha(0.5f), 0, 1).Panel({}, size, kUp);
    patch.Paint(kRed, 0, 1).BothSides([&] { patch.Panel({size.x / 2, 0, 0}, {0.16f, size.y}, kUp); });
    patch.Panel({0, 0, -size.y / 2}, {size.x, 0.3f}, kUp);
    AddRoadPaint(zone, "Patch", patch);
}

/// Keeps a traffic car slow, and slower still while the player's car is far away, so that it isn't lost from sight.
class Dawdler : public Component {
    void OnFrame() override {
        if (!PlayerCar()) return;
        const float gap = Distance(PlayerCar()->Owner().Position(), Owner().Position());
        Owner().Require<SimpleTrafficCar>().temper = Lerp(0.85f, 0.25f, InverseLerp(35, 60, gap));
    }
};

/// A slow truck waits in the lane at "where". When the car comes near it joins the traffic and goes the same way.
void BlindZone(Course& course, const AssetField& feature) {
    constexpr float kRearLength = 9;
    constexpr float kSetsOffAt = 30;  // Metres behind it.
    feature.AllowOnly({"type", "where"});
    if (course.file.traffic <= 0) feature.Fail("the level needs traffic");
    const RoutePoint point = course.Locate(feature["where"]);
    SimpleTrafficCar& truck = AddTrafficCar(course.Owner(), "Lorry");
    truck.Owner().Add<Dawdler>();
    truck.itinerary = course.guide.stretches.front().path;
    const Vec3 size = truck.size;
    AddBlindZone(truck.Owner(), -kForward * ((size.z + kRearLength) / 2), {size.x, kRearLength});
    AddBlindZone(truck.Owner(), {size.x / 2 + 0.8f, 0, -0.5f}, {1.4f, size.z - 1});
    City::AddSignPlate(truck.Owner(), "blindZone", {{0, 2.1f, -size.z / 2 - 0.08f}, {}}, 0.9f);
    course.After(0, [&truck, place = point.pose.position] { StandInTraffic(truck, place); });

    auto& departure = course.AddGate("Truck Sets Off", point.along - kSetsOffAt).Add<ObjectEnableTrigger>();
    departure.delay = 120;  // It doesn't block the street for good.
    departure.OnTriggerAction.Subscribe([&truck] { truck.SetEnabled(true); });
}

}  // namespace

void RegisterOtherVehicles() { Register({{"emergency", Emergency}, {"blindZone", BlindZone}}); }

}  // namespace tarnhill::Features
