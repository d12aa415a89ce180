// Features that lead the player along the route and stage its junctions.

#include "content/levels/Features.h"
#include "content/rules/TrafficLights.h"
#include "game/level/rules/SpecialZones.h"

namespace tarnhill::Features {
namespace {

/// Across the driving lanes of the way, from the centre line to a little beyond the kerb. A car that passes the other
/// way, as a route that comes back along the same road does, doesn't meet it: it would hear of a turn too soon.
SceneObject& AddOwnSideGate(Course& course, const RoutePoint& point) {
    constexpr float kBeyondKerb = 2;
    const City::Way& way = *point.way;
    const float left = way.lanes.back().offset - way.lanes.back().width / 2;
    const float right = way.lanes.front().offset + way.lanes.front().width / 2 + kBeyondKerb;
    const Pose pose = way.centre.PoseAt(point.distance, (left + right) / 2);
    return AddRuleVolume(course.Owner(), "Say", pose, {right - left, 0.5f});
}

/// The instructor speaks, once, as the car passes.
void Say(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "text", "width"});
    const RoutePoint point = course.Locate(feature["where"]);
    const bool onRoad = point.way && point.way->IsOpen() && !feature.Has("width");
    SceneObject& gate =
        onRoad ? AddOwnSideGate(course, point) : course.AddGate("Say", point.along, feature.Float("width", 9));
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

/// As the car passes, the light at the end of "way", or else of the way that it is on, turns red for a full turn.
void RedLight(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "where", "way"});
    const RoutePoint point = course.Locate(feature["where"]);
    const City::Way* way = feature.Has("way") ? &ReadWayName(feature["way"]) : point.way;
    if (!way || way->control != City::Control::Signals) feature.Fail("that way has no traffic light");
    course.AddGate("Red Light", point.along).Add<CarEvent>().entered = [way] {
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
    course.Waivers().Waive(ReadEnum<CityRule>(feature["rule"]), &ReadWayName(feature["way"]));
}

}  // namespace

void RegisterGuidance() {
    Register({{"say", Say}, {"checkpoint", Checkpoint}, {"redLight", RedLight}, {"pace", Pace}, {"waive", Waive}});
}

}  // namespace tarnhill::Features
