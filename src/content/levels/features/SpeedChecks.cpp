// Speed cameras, and what changes after dark.

#include "content/levels/features/RoadsideCamera.h"
#include "content/levels/features/Staging.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/hud/UIManager.h"
#include "game/level/rules/EnforcementCameras.h"
#include "game/level/rules/RuleHolders.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill::Features {
namespace {

using Vantrel::GlobalLocalisation::FormatTextOrKey;

// Metres between the signs and the camera's gate. The night limit's sign uses half of it, 14.
constexpr float kSignLead = 28;

/// The rungs on the road against which a photograph is measured.
void PaintMeasuringMarks(Course& course, const City::Way& way, float distance) {
    // The loop runs at 0, 1.2 and so on up to 8.4, so every lane gets eight pairs of rungs,
    // starting level with the gate.
    MeshBuilder marks;
    marks.Paint(kWhite, 0, 0.3f);
    for (const City::Lane& lane : way.lanes) {
        for (float beyond = 0; beyond < 9; beyond += 1.2f) {
            const Pose pose = way.centre.PoseAt(distance + beyond, lane.offset);
            // Each Push needs its Pop, or the next rung would be placed relative to this one.
            marks.Push(pose.position, pose.rotation).BothSides([&] { marks.Panel(kRight * 1.1f, {0.8f, 0.25f}, kUp); });
            marks.Pop();
        }
    }
    AddRoadPaint(course.Owner(), "Measuring Marks", marks);
}

/// It takes the place of the city's limit on its way.
void SpeedCamera(Course& course, const AssetField& feature) {
    constexpr float kPoleBeyond = 13;
    feature.AllowOnly({"type", "where", "limit"});
    const RoutePoint point = course.Locate(feature["where"]);
    // A point can be off the roads and have no way, so this has to come before the way is
    // dereferenced.
    if (!point.way) feature["where"].Fail("it must be on a road");
    const City::Way& way = *point.way;
    const int limit = feature["limit"].Int();
    // The pole stands 13 m beyond the gate while the point handed over with it is 1 m beyond, 0.6
    // m up in the lane, so the lens looks back at the car that has just crossed.
    Camera& lens = AddRoadsideCamera(course, way.RoadsidePose(point.distance + kPoleBeyond),
                                     way.LanePose(point.distance + 1).position + kUp * 0.6f);
    lens.fieldOfView = 30;

    SceneObject& gate = course.AddGate("Speed Camera", point.along, 2 * way.road->halfWidth);
    lens.Owner().Add<SpeedCollider>().SpeedColliders = gate;
    auto& trigger = gate.Add<PhotoEnforced_Trigger>();
    trigger.allowedSpeedLimit = limit;
    trigger.ReasonMessage = Vantrel::LocalisableText::CreateLocalised("Rule.SpeedCamera");
    trigger.Capturedelay = 0.15f;
    auto& shutter = gate.Add<CarEvent>();
    // The gate stays armed, so a driver who comes round again is measured again.
    shutter.once = false;
    shutter.entered = [&lens, &trigger] {
        // Driving at exactly the limit is allowed: with a limit of 50, a speed of 50 leaves here
        // and 51 opens the shutter.
        if (PlayerCar()->speed <= trigger.allowedSpeedLimit) return;
        OpenShutter(lens);
        // The lens is needed for one picture, so it goes off again after half the delay, 0.075.
        trigger.After(trigger.Capturedelay / 2, [&lens] { lens.SetEnabled(false); });
    };

    PaintMeasuringMarks(course, way, point.distance);
    PostSigns(course, point.along - kSignLead, {"speedLimit " + std::to_string(limit), "photoEnforced"});
    course.Waivers().Waive(CityRule::Speed, &way);
    course.countedRules += 1;
    course.guide.speeds.push_back({point.along - 2, point.along + 2, float(limit)});
}

/// At night "limit" holds between "from" and "to", and by day the road's own limit.
void NightLimit(Course& course, const AssetField& feature) {
    constexpr float kWholeRoad = 6;
    feature.AllowOnly({"type", "from", "to", "limit"});
    const RouteSpan span = RouteSpan::Read(course, feature);
    // The second Read also rejects a stretch that runs over several ways, which RouteSpan would
    // accept. The day limit comes from one road and would be wrong for the others.
    const int byDay = RoadSpan::Read(course, feature).way->road->speedLimit, byNight = feature["limit"].Int();
    auto& zone = AddSpanVolume(course, "Night Limit", span, kWholeRoad).Add<MultipleSpeedLimit>();
    zone.daySpeedLimit = ZoneLimitFor(byDay);
    zone.nightSpeedLimit = ZoneLimitFor(byNight);
    zone.nightReason = FormatTextOrKey("Rule.NightLimit");

    // Chosen once, while the level is built. The zone, its reason and the guide must all follow
    // the same choice.
    const bool isNight = course.file.time == City::TimeOfDay::Night;
    zone.speedLimit = isNight ? zone.nightSpeedLimit : zone.daySpeedLimit;
    zone.reason = isNight ? zone.nightReason : zone.dayReason;
    PostSigns(course, span.from - kSignLead / 2, {"nightSpeed " + std::to_string(byNight)});
    course.countedRules += 1;
    course.guide.speeds.push_back({span.from, span.to, float(isNight ? byNight : byDay)});
}

/// A sign, and a reminder for a driver who passes it in the dark.
void Headlights(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where"});
    const float along = course.Locate(feature["where"]).along;
    PostSigns(course, along, {"headlights"});
    course.AddGate("Headlight Check", along).Add<CarEvent>().entered = [] {
        // Any headlight state other than 0 passes. The test for the interface also protects the
        // call to the button below.
        if (PlayerCar()->isUpperHeadlight != 0 || !UIManager::ui) return;
        RuleSteps::InstructorSays(RuleSteps::Mood::Stern, FormatTextOrKey("Rule.Headlights"));
        UIManager::ui->BlinkHeadlightsButton();
    };
}

}  // namespace

void RegisterSpeedChecks() {
    // The keys are the values of "type" by which a level's data picks its features.
    Register({{"speedCamera", SpeedCamera}, {"nightLimit", NightLimit}, {"headlights", Headlights}});
    RegisterPhotoPopup("PhotoEnforcedPopup", "SpeedCamera.Title", "SpeedCamera.Continue");
}

}  // namespace tarnhill::Features
