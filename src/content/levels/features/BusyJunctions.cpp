// What a junction with lights can have besides: a yellow box with a queue beyond it, and a red-light camera.

#include "content/levels/features/RoadsideCamera.h"
#include "content/levels/features/Staging.h"
#include "content/rules/TrafficLights.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/traffic/SimpleTrafficCar.h"
#include "game/Layers.h"
#include "game/level/rules/EnforcementCameras.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/SpeedLimits.h"

namespace tarnhill::Features {
namespace {

/// The leg on which the route comes to the lights at the end of the feature's "way".
const RoadLeg& LegToLights(const Course& course, const AssetField& feature) {
    const City::Way& way = ReadWayName(feature["way"]);
    for (const RoadLeg& leg : course.guide.legs) {
        if (leg.way == &way && leg.turn && way.control == City::Control::Signals) return leg;
    }
    feature["way"].Fail("the route must pass a traffic light at its end");
}

/// Whether a vehicle stands or crawls on this part of the route.
bool IsJammed(const RouteGuide& guide, RouteSpan span) {
    constexpr float kFlowingSpeed = 3;
    const Pose middle = Moved(guide.PoseAt((span.from + span.to) / 2), kUp);
    return std::ranges::any_of(
        Physics::OverlapBox(middle, {2, 1.4f, span.Length()}, MaskOf(Layers::kTraffic)),
        [](const Collider* vehicle) { return vehicle->AttachedBody()->Speed() < kFlowingSpeed; });
}

/// Whether a vehicle in the junction is turning or going across `direction`.
bool IsBeingCrossed(const City::Junction& junction, Vec3 direction) {
    const Vec3 area{2 * junction.halfSize.x - 2, 1.4f, 2 * junction.halfSize.y - 2};
    return std::ranges::any_of(Physics::OverlapBox({junction.position + kUp, {}}, area, MaskOf(Layers::kTraffic)),
                               [direction](const Collider* vehicle) {
                                   return vehicle->AttachedBody()->Speed() > 1 &&
                                          std::abs(Dot(vehicle->Owner().Forward(), direction)) < 0.95f;
                               });
}

/// Cars that stand in every lane beyond the junction until the player has sat through some green at the line.
void AddQueue(Course& course, const RoadLeg& leg, const City::Way& beyond) {
    constexpr float kGreenSeconds = 2;
    const char* const models[] = {"Van", "Hatchback", "Taxi", "Estate"};
    std::vector<SimpleTrafficCar*> cars;
    std::vector<Vec3> places;
    for (const City::Lane& lane : beyond.lanes) {
        for (float along : {1.f, 8.f}) {
            cars.push_back(&AddTrafficCar(course.Owner(), models[cars.size() % std::size(models)]));
            places.push_back(lane.path.PointAt(along));
        }
    }
    course.AddGate("Queue Forms", std::max(leg.start - 25, 4.f), 30).Add<CarEvent>().entered = [cars, places] {
        for (std::size_t index = 0; index < cars.size(); ++index) StandInTraffic(*cars[index], places[index]);
    };
    SceneObject& approach = course.AddGate("Queue Clears", leg.end - 20, 20);
    approach.Add<CarEvent>().entered = [&approach, cars, way = leg.way] {
        const auto hasWaited = [green = 0.f, light = SignalFor(*way)]() mutable {
            if (light->InvitesTraffic()) green += Time::Delta();
            return green > kGreenSeconds;
        };
        When(approach, hasWaited, [cars] {
            for (SimpleTrafficCar* car : cars) ReleaseIntoTraffic(*car);
        });
    };
}

/// The route must go straight across. Standing in the junction breaks the rule.
void YellowBox(Course& course, const AssetField& feature) {
    constexpr float kCrosswalk = 4.5f;
    constexpr float kRoomNeeded = 12;
    feature.AllowOnly({"type", "way"});
    const RoadLeg& leg = LegToLights(course, feature);
    const City::Junction& junction = *leg.way->to;
    if (!junction.hasYellowBox || leg.turn != City::Turn::Straight || course.file.traffic <= 0) {
        feature.Fail("it needs traffic, and a route that goes straight over a yellow box");
    }
    auto& box =
        AddRuleVolume(course.Owner(), "Yellow Box", {junction.position, {}}, (junction.halfSize - kCrosswalk) * 2.f)
            .Add<MinSpeedLimit>();
    box.speedLimit = 2;
    box.isDontBlockRoad = true;
    course.countedRules += 1;

    const RoadLeg& next = *std::next(&leg);
    AddQueue(course, leg, *next.way);
    const RouteSpan needed{leg.end + 2, next.start + kRoomNeeded};
    const auto isClear = [&course, &junction, needed, direction = City::DirectionOf(leg.way->arriving)] {
        return !IsJammed(course.guide, needed) && !IsBeingCrossed(junction, direction);
    };
    course.guide.stops.push_back({.at = leg.end, .isClear = isClear});
}

/// A camera on a pole that looks at the stop line.
struct CameraPole {
    Camera& camera;
    std::function<void()> photograph;  ///< Takes a picture and shows it, while `camera` exists.
};

CameraPole AddCameraPole(Course& course, const City::Way& way) {
    const Vec3 beyondLine = Moved(way.LanePose(way.Length()), kForward * 3.f).position;
    Camera& camera = AddRoadsideCamera(course, way.RoadsidePose(way.Length() - 7), beyondLine);
    auto& popup = camera.Owner().Add<ShowPhotoEnforcedPopup>();
    popup.SpeedCam = camera;
    return {camera, [&camera, &popup] {
                constexpr float kExposureSeconds = 0.15f;
                if (camera.Enabled()) return;
                OpenShutter(camera);
                popup.After(kExposureSeconds, [&popup] { popup.ScreenshotEffect(); });
            }};
}

/// The pavement at the corner, over which a driver might dodge the light.
void AddDodgeArea(Course& course, const City::Way& way) {
    const Pose corner = Moved(way.RoadsidePose(way.Length(), 2.4f), {0.8f, 0, 3});
    AddRuleVolume(course.Owner(), "Signal Dodge", corner, {2, 2}).Add<RestrictedArea>().signalDodge = true;
}

/// A red light that is run here counts once more, and is photographed. The "sensor" is a `line` or a pair of `loops`.
void RedLightCamera(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "way", "sensor"});
    const RoadLeg& leg = LegToLights(course, feature);
    const City::Way& way = *leg.way;
    const auto [camera, photograph] = AddCameraPole(course, way);
    PostSigns(course, leg.end - 34, {"redLightCamera"});
    AddDodgeArea(course, way);

    const auto across = [&way](SceneObject& parent, const char* name, float beyondLine) -> SceneObject& {
        return AddRuleVolume(parent, name, Moved(way.StopLine(), kForward * beyondLine), {way.DrivingWidth(), 0.4f});
    };
    SceneObject& sensor = course.Add("Red-light Sensor");
    sensor.SetActive(false);
    if (feature["sensor"].OneOf({"line", "loops"}) == 0) {
        auto& line = across(sensor, "Line", 3).Add<OneWay>();
        line.isStopSign = line.isTrafficSignal = true;
        line.OnBreakingSignal.Subscribe(&camera, photograph);
    } else {
        SceneObject& second = across(sensor, "Second Loop", 3.8f);
        second.Add<TrafficDetector>();
        second.Add<CarEvent>().entered = photograph;
        auto& first = across(sensor, "First Loop", 2.6f).Add<TrafficDetector>();
        first.detect = true;
        first.detector = second;
    }
    // Armed by the light that the nose meets, so that a car caught half way over by the change goes free.
    auto& arming = across(course.Owner(), "Arming Line", 1.5f).Add<CarEvent>();
    arming.once = false;
    arming.entered = [&sensor, &way] { sensor.SetActive(SignalFor(way)->Light() == SignalLight::RED); };
    arming.left = [&sensor] { sensor.SetActive(false); };
    course.countedRules += 1;
}

}  // namespace

void RegisterBusyJunctions() {
    Register({{"yellowBox", YellowBox}, {"redLightCamera", RedLightCamera}});
    RegisterPhotoPopup("PhotoEnforcedPopup_Signal", "RedLightCamera.Title", "RedLightCamera.Continue");
}

}  // namespace tarnhill::Features
