// What the paint on the road demands: turn-only lanes, banned turns, solid centre lines and strict stop lines.

#include "content/levels/features/Staging.h"
#include "engine/render/MeshBuilder.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/rules/LaneRules.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/RuleHolders.h"
#include "game/level/rules/RuleSteps.h"
#include "game/level/rules/StopSigns.h"

namespace tarnhill::Features {
namespace {

using City::Turn;

constexpr float kLineThickness = 0.4f;

/// The leg on which the route crosses the stop line at the end of the feature's "way".
const RoadLeg& LegToJunction(const Course& course, const AssetField& feature) {
    const City::Way& way = ReadWayName(feature["way"]);
    for (const RoadLeg& leg : course.guide.legs) {
        if (leg.way == &way && leg.turn) return leg;
    }
    feature["way"].Fail("the route must go on from its end");
}

std::function<void()> TellOff(const char* key) {
    return
        [key] { RuleSteps::InstructorSays(RuleSteps::Mood::Stern, Vantrel::GlobalLocalisation::FormatTextOrKey(key)); };
}

/// An object that is on from when the car leaves `lane` at its stop line until it is well out of the junction.
SceneObject& AddExitWatch(Course& course, const City::Lane& lane) {
    constexpr float kLaneCore = 0.6f;
    SceneObject& exits = course.Add("Forbidden Exits");
    exits.SetActive(false);
    const Pose atLine = lane.path.PoseAt(lane.path.Length() - 2);
    AddRuleVolume(course.Owner(), "Lane Detector", atLine, {kLaneCore, kLineThickness}).Add<TurnRestriction>().oneWay =
        exits;
    const City::Junction& junction = *lane.way->to;
    auto& area = AddRuleVolume(course.Owner(), "Junction Area", {junction.position, {}}, junction.halfSize * 2.f + 12.f)
                     .Add<CarEvent>();
    area.once = false;
    area.left = [&exits] { exits.SetActive(false); };
    return exits;
}

OneWay& Forbid(SceneObject& exits, const City::Way& onto) {
    return AddRuleVolume(exits, "Exit", onto.centre.PoseAt(2), {2 * onto.road->halfWidth, kLineThickness})
        .Add<OneWay>();
}

/// Judges the turn-only lane at the end of "way".
void TurnOnlyLane(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "way"});
    const RoadLeg& leg = LegToJunction(course, feature);
    const City::Way& way = *leg.way;
    const auto lane = std::ranges::find_if(way.lanes, [](const City::Lane& any) { return any.only.has_value(); });
    if (lane == way.lanes.end()) feature["way"].Fail("it has no turn-only lane");
    SceneObject& exits = AddExitWatch(course, *lane);
    for (Turn turn : {Turn::Left, Turn::Straight, Turn::Right}) {
        if (turn != lane->only && way.After(turn)) Forbid(exits, *way.After(turn)).isTurnOnlyLane = true;
    }
    PostSigns(course, leg.start + 34, {lane->only == Turn::Left ? "leftOnly" : "rightOnly"});
    course.countedRules += 1;

    const Pose atLine = course.guide.PoseAt(leg.end);
    const float offset = Dot(lane->path.Points().back() - atLine.position, atLine.rotation * kRight);
    course.guide.lanes.push_back({.from = leg.end - 12, .to = leg.end, .offset = offset, .isLapse = true});
}

/// Counts the turn that is banned at the end of "way". With "tracks" it is a left turn across the railway.
void BannedTurn(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "way", "tracks"});
    const RoadLeg& leg = LegToJunction(course, feature);
    const City::Way& way = *leg.way;
    if (way.bannedTurns.empty()) feature["way"].Fail("no turn is banned at its end");
    PostSigns(course, leg.start + 34, {way.bannedTurns.front() == Turn::Left ? "noLeftTurn" : "noRightTurn"});
    course.countedRules += 1;
    if (!feature.Bool("tracks", false)) return;

    course.Waivers().Waive(CityRule::BannedTurns, &way);
    OneWay& rule = Forbid(AddExitWatch(course, way.lanes.back()), *way.After(Turn::Left));
    rule.isStopSign = rule.isNoLeftTurnAcrossTracks = true;
}

/// The double line of "way". Where passing is banned the city judges it; elsewhere the instructor objects.
void SolidLine(Course& course, const AssetField& feature) {
    constexpr float kStraddle = -1.4f, kLineWidth = 0.05f;
    feature.AllowOnly({"type", "way"});
    const RoadLeg& leg = LegToJunction(course, feature);
    const City::Way& way = *leg.way;
    if (way.road->centreLine != City::CentreLine::Double) feature["way"].Fail("it has no double line");
    const float middle = (leg.start + leg.end) / 2;
    course.guide.lanes.push_back({.from = middle - 3, .to = middle + 3, .offset = kStraddle, .isLapse = true});
    if (way.road->noPassing) {
        course.countedRules += 1;
        return;
    }
    course.Waivers().Waive(CityRule::CentreLine, &way);
    SceneObject& line = AddLaneVolume(course.Owner(), "Double Line", way, LaneJudgedSpan(way), 0, kLineWidth);
    auto& remark = line.Add<CarEvent>();
    remark.once = false;
    remark.entered = TellOff("Rule.DoubleLine");
    auto& rule = line.Add<DoubleLine>();
    course.AddGate("Double Line Ends", leg.end).Add<CarEvent>().entered = [&rule] {
        rule.ResetDamage();
        rule.Owner().SetActive(true);
    };
}

/// The sign's usual reward and penalty. A car that has rolled into the junction first earns nothing.
void AddSignZone(Course& course, const City::Way& way, float length, float width) {
    constexpr float kOvershoot = 2.5f;
    SceneObject& sign = course.Add("Stop Sign");
    SceneObject& zone = AddRuleVolume(sign, "Zone", Moved(way.StopLine(), -kForward * (length / 2)), {width, length});
    sign.Add<SignManager>().stopCollider = zone;
    auto& rule = zone.Add<StopSign>();
    rule.isYieldStopSign = way.control == City::Control::Yield;
    AddRuleVolume(sign, "Overshoot", Moved(way.StopLine(), kForward * kOvershoot), {width, kLineThickness})
        .Add<CorrectEntryForStop>()
        .myStop = rule;
}

/// A coloured line at the stop or yield sign of "way". Unless it is for "practice", missing it loses the level.
void StrictLine(Course& course, const AssetField& feature) {
    constexpr float kApproach = 10, kGrace = 1, kBeyond = 3;
    feature.AllowOnly({"type", "way", "practice"});
    const RoadLeg& leg = LegToJunction(course, feature);
    const City::Way& way = *leg.way;
    const bool isYield = way.control == City::Control::Yield;
    if (!isYield && way.control != City::Control::Stop) feature["way"].Fail("it has no stop or yield sign");
    const float width = way.DrivingWidth();
    course.Waivers().Waive(CityRule::StopSigns, &way);
    AddSignZone(course, way, kApproach, width);
    course.countedRules += 1;

    const Pose middle = Moved(way.StopLine(), kForward * ((kBeyond - kApproach) / 2));
    SceneObject& zone = AddRuleVolume(course.Owner(), "Strict Zone", middle, {width, kApproach + kBeyond});
    zone.Add<StopSign1>().isYieldStopSign = isYield;
    SceneObject& line = AddRuleVolume(zone, "Line", Moved(way.StopLine(), kForward * kGrace), {width, kLineThickness});
    line.Add<CarEvent>().entered = TellOff("Rule.StrictLine");
    auto& rule = line.Add<StopSign1>();
    rule.isStopper = true;
    rule.disableAfterStop = feature.Bool("practice", false);
    rule.instantGameOver = !rule.disableAfterStop;

    const Color colour = Color::Hex(isYield ? 0xFBC531 : 0xF0322B);
    MeshBuilder paint;
    paint.Push(way.StopLine().position, way.StopLine().rotation).Paint(colour, 0, 0.5f);
    paint.Panel(-kForward * 0.3f, {width, 1}, kUp).Paint(colour.WithAlpha(0.25f), 0, 0.5f);
    paint.Panel(-kForward * (kApproach / 2), {width - 0.3f, kApproach - 1.6f}, kUp);
    AddRoadPaint(course.Owner(), "Strict Line", paint);
}

}  // namespace

void RegisterRoadLines() {
    Register({{"turnOnlyLane", TurnOnlyLane},
              {"bannedTurn", BannedTurn},
              {"solidLine", SolidLine},
              {"strictLine", StrictLine}});
}

}  // namespace tarnhill::Features
