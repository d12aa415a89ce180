// Features that lead the player along the route and stage its junctions.

#include "content/levels/Features.h"
#include "content/rules/TrafficLights.h"
#include "game/level/rules/SpecialZones.h"

namespace tarnhill::Features {
namespace {

/// The instructor speaks, once, as the car passes.
void Say(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "text", "width"});
    const float along = course.Locate(feature["where"]).along;
    SceneObject& gate = course.AddGate("Say", along, feature.Float("width", 9));
    gate.Add<NotificationCollider>().message = Vantrel::LocalisableText::CreateLocalised(feature["text"].String());
    gate.Add<CarEvent>().left = [&gate] { gate.SetActive(false); };
}

/// A gate to pass or, with "stop", to come to rest in.
void Checkpoint(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "message", "width", "stop"});
    const float along = course.Locate(feature["where"]).along;
    const Pose pose = course.guide.PoseAt(along);
    course.guide.AddSpot({along,
                          {.kind = feature.Bool("stop", false) ? SpotKind::StopPoint : SpotKind::Checkpoint,
                           .position = pose.position,
                           .heading = Heading(pose.rotation * kForward),
                           .message = feature.String("message", ""),
                           .gateWidth = feature.Float("width", 6)}});
}

/// The light at the end of a way is red when the car gets there.
void RedLight(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where"});
    const RoutePoint point = course.Locate(feature["where"]);
    if (!point.way || point.way->control != City::Control::Signals) feature["where"].Fail("no light lies ahead");
    course.AddGate("Red Light", point.along).Add<CarEvent>().entered = [way = point.way] {
        if (JunctionSignals* signals = JunctionSignals::Of(*way->to)) signals->StopTrafficOn(*way);
    };
}

/// A stretch that calls for a lower speed than its signs say, such as a tight course. Nothing judges it.
void Pace(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "from", "to", "speed"});
    course.guide.speeds.push_back(
        {course.Locate(feature["from"]).along, course.Locate(feature["to"]).along, feature["speed"].Float()});
}

/// Leaves one city rule out on one way.
void Waive(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "rule", "way"});
    const auto rule = ParseEnum<CityRule>(feature["rule"].String());
    if (!rule) feature["rule"].Fail("there is no such city rule");
    course.Waivers().Waive(*rule, &ReadWayName(feature["way"]));
}

}  // namespace

void RegisterGuidance() {
    Register({{"say", Say}, {"checkpoint", Checkpoint}, {"redLight", RedLight}, {"pace", Pace}, {"waive", Waive}});
}

}  // namespace tarnhill::Features
