/*
 * Turns the road network into volumes that judge how the car is driven. BuildRules makes the
 * traffic lights first, then walks the open ways for speed, control, turn and lane rules, and last
 * the junctions for indicator boxes. IsJudged is asked before a volume is made, so a waiver has to
 * be in place when the scene is built. The span functions near the end decide how much of a way is
 * covered.
 */
#include "content/rules/CityRules.h"

#include "content/rules/TrafficLights.h"
#include "engine/core/Scenes.h"
#include "game/level/rules/JunctionIndicators.h"
#include "game/level/rules/LaneRules.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/SignalTriggers.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"

namespace tarnhill {
namespace {

using City::Compass;
using City::Turn;
using Vantrel::LocalisableText;

/// Cars that turn swing wide, so no lane is judged this close to a junction.
constexpr float kJunctionClearance = 16;
/// A volume along the middle of a lane is this narrow, so that brushing the lane's edge is forgiven.
constexpr float kLaneCore = 1;
constexpr float kLineThickness = 0.4f;

bool IsJudged(CityRule rule, const City::Way& way) {
    return !RuleWaivers::instance || RuleWaivers::instance->Judges(rule, way);
}

void AddSpeedLimit(SceneObject& parent, const City::Way& way) {
    const City::Road& road = *way.road;
    // Leaves 1 m free at each edge. With a half width of 7, a two-way road gets 5 m around 3.5, so
    // 1 to 6 m from the centre line, and a one-way road gets 12 m around 0.
    const float width = road.halfWidth * (road.IsOneWay() ? 2 : 1) - 2 * kLaneCore;
    const float offset = road.IsOneWay() ? 0 : road.halfWidth / 2;
    auto& limit = AddLaneVolume(parent, "Speed Limit", way, SpeedJudgedSpan(way), offset, width).Add<SpeedLimits>();
    limit.speedLimit = ZoneLimitFor(road.speedLimit);
    limit.isSchoolSpeedLimit = road.isSchoolZone;
}

void AddStopSign(SceneObject& parent, const City::Way& way) {
    constexpr float kZoneLength = 10;
    constexpr float kSideClearance = 1.5f;  // From a car that turns wide into the opposite lane.
    // Half the length back from the line, so the zone ends right at it and covers the 10 m before.
    const Pose middle = Moved(way.StopLine(), {0, 0, -kZoneLength / 2});
    SceneObject& sign = parent.AddChild("Stop Sign");
    SceneObject& zone = AddRuleVolume(sign, "Zone", middle, {way.DrivingWidth() - 2 * kSideClearance, kZoneLength});
    zone.Add<StopSign>().isYieldStopSign = way.control == City::Control::Yield;
}

void AddSignalLine(SceneObject& parent, const City::Way& way) {
    constexpr float kBeyondLine = 1.5f;
    // Set 1.5 m past the line, so that stopping slightly over it does not touch the volume. The
    // quarter turn lays the local x axis along the way, hence the thin side comes first in the
    // size.
    const Pose line = Turned(Moved(way.StopLine(), {0, 0, kBeyondLine}), -90);
    auto& trigger =
        AddRuleVolume(parent, "Signal Line", line, {kLineThickness, way.DrivingWidth()}).Add<TrafficSignalTrigger>();
    SignalGroup& group = *SignalFor(way);
    const auto follow = [&trigger](SignalLight light) {
        trigger._signalType = light;
        trigger.SignalMessage =
            LocalisableText::CreateLocalised(light == SignalLight::RED ? "Rule.SignalBroken" : "Rule.SignalFollowed");
    };
    // `Changed` tells of later changes, so the light that shows now is applied by hand.
    follow(group.Light());
    group.Changed.Subscribe(&trigger, follow);
}

/// Across the mouth of a one-way street, a little way in. Only a car that comes the right way meets the guard first.
void AddWrongWay(SceneObject& parent, const City::Way& way) {
    constexpr float kInside = 6;
    const float width = 2 * way.road->halfWidth;
    // The pose faces the allowed way. On a way of 100 m the line lies at 94 and the guard covers
    // 91 to 93, so a car from the far end meets the line first.
    const Pose pose = way.centre.PoseAt(way.Length() - kInside);
    SceneObject& main = AddRuleVolume(parent, "Wrong Way", pose, {width, kLineThickness});
    main.Add<OneWay>().bikeLaneMessage = LocalisableText::CreateLocalised("Rule.WrongWay");
    AddRuleVolume(main, "Guard", Moved(pose, {0, 0, -2}), {width, 2}).Add<OneWay>().isTrigger = true;
}

void AddBannedTurn(SceneObject& parent, const City::Way& way, const City::Way& onto) {
    const City::Junction& junction = *way.to;
    SceneObject& detector = AddRuleVolume(parent, "Turn Detector", Moved(way.StopLine(), {0, 0, -2}),
                                          {way.DrivingWidth() - 3, kLineThickness});
    auto& restriction = detector.Add<TurnRestriction>();
    const Vec2 area = junction.halfSize * 2.f + Vec2{12};
    AddRuleVolume(detector, "Exit Area", {junction.position, {}}, area).Add<TurnRestriction>().isExitArea = true;
    // Lies 2 m into the forbidden exit, over the whole road. Cars from other arms can cross it
    // too, so it is tied to the detector on this way to tell them apart.
    auto& rule = AddRuleVolume(parent, "Banned Turn", onto.centre.PoseAt(2), {2 * onto.road->halfWidth, kLineThickness})
                     .Add<OneWay>();
    rule.isTurnRestriction = true;
    rule.myTurnDetector = restriction;
}

/// `span` without the parts where a driveway or a bus stop makes cars cross the kerbside lane.
std::vector<WaySpan> AwayFromPlaces(const City::Way& way, WaySpan span) {
    constexpr float kClearance = 14;
    std::vector<float> crossings;
    for (const City::Place& place : City::Roads().places) {
        if (place.way != &way) continue;
        for (const City::Driveway& driveway : place.driveways) crossings.push_back(driveway.distance);
    }
    std::vector<WaySpan> parts;
    // A crossing ends one part 14 m before itself and starts the next 14 m after. A span of 16 to
    // 100 with a crossing at 50 gives 16 to 36 and 64 to 100. The crossings have to come in rising
    // order, as `span.from` moves only forward.
    for (float crossing : crossings) {
        parts.push_back({span.from, std::min(span.to, crossing - kClearance)});
        span.from = std::max(span.from, crossing + kClearance);
    }
    parts.push_back(span);
    // Crossings close together, such as 50 and 70, leave a part from 64 to 56, whose negative
    // length drops it here.
    std::erase_if(parts, [](const WaySpan& part) { return part.Length() < 1; });
    return parts;
}

void AddLaneRules(SceneObject& parent, const City::Way& way) {
    const WaySpan span = LaneJudgedSpan(way);
    if (way.bikeLane && IsJudged(CityRule::BikeLanes, way)) {
        for (WaySpan part : AwayFromPlaces(way, span)) {
            AddLaneVolume(parent, "Bike Lane", way, part, way.bikeLane->offset, kLineThickness).Add<OneWay>();
        }
    }
    for (const City::Lane& lane : way.lanes) {
        if (lane.kind == City::LaneKind::Normal || !IsJudged(CityRule::ReservedLanes, way)) continue;
        auto& rule = AddLaneVolume(parent, "Reserved Lane", way, span, lane.offset, kLaneCore).Add<HOVL>();
        if (lane.kind == City::LaneKind::Bus) rule.reason = LocalisableText::CreateLocalised("Rule.BusLane");
    }
}

/// The volume lies on the line, and serves both ways of the road.
void AddCentreLine(SceneObject& parent, const City::Way& way) {
    constexpr float kLineWidth = 0.05f;
    const City::Road& road = *way.road;
    // One volume judges both directions, so a waiver on either way drops it. `opposite` is
    // followed only for a double line.
    if (road.centreLine != City::CentreLine::Double || !IsJudged(CityRule::CentreLine, way) ||
        !IsJudged(CityRule::CentreLine, *way.opposite)) {
        return;
    }
    SceneObject& line = AddLaneVolume(parent, "Centre Line", way, LaneJudgedSpan(way), 0, kLineWidth);
    if (!road.noPassing && !road.noUTurn) {
        line.Add<DoubleLine>();
        return;
    }
    auto& rule = line.Add<OneWay>();
    rule.isDoNotPass = road.noPassing;
    rule.isNoUTurn = road.noUTurn;
}

void AddWayRules(SceneObject& parent, const City::Way& way) {
    if (IsJudged(CityRule::Speed, way)) AddSpeedLimit(parent, way);
    // The waiver is tested inside, or a way with waived signals would fall through to the next
    // branch and get a stop sign.
    if (way.control == City::Control::Signals) {
        if (IsJudged(CityRule::Signals, way)) AddSignalLine(parent, way);
    } else if (way.control != City::Control::None && IsJudged(CityRule::StopSigns, way)) {
        AddStopSign(parent, way);
    }
    if (way.road->IsOneWay() && IsJudged(CityRule::OneWay, way)) AddWrongWay(parent, way);
    for (Turn turn : way.bannedTurns) {
        if (way.After(turn) && IsJudged(CityRule::BannedTurns, way)) AddBannedTurn(parent, way, *way.After(turn));
    }
    AddLaneRules(parent, way);
    // Only the first way of a road adds the line, or a two-way road would get it twice.
    if (&way == &way.road->ways[0]) AddCentreLine(parent, way);
}

void AddIndicatorBox(Scene& scene, const City::Junction& junction) {
    const Vec2 half = IndicatorBoxHalfSize(junction);
    SceneObject& box = AddRuleVolume(scene.Add(junction.name), "Indicators", {junction.position, {}}, half * 2.f);
    box.Add<BlinkerReward>();
    std::array<TurnSubColliders*, 4> arms{};
    const auto armOn = [&arms](Compass side) -> auto& { return arms[static_cast<int>(side)]; };
    for (const City::Way* exit : junction.exits) {
        if (!exit) continue;
        const Vec3 outward = City::DirectionOf(exit->leaving);
        // With `half` of 8 by 5, an arm along x swaps the two, sits 8.4 m out and is 9 m wide.
        const Vec2 reach = outward.x == 0 ? half : Vec2{half.y, half.x};  // Across the arm, and along it.
        const Pose pose{junction.position + outward * (reach.y + kLineThickness), LookRotation(outward)};
        armOn(exit->leaving) =
            &AddRuleVolume(box, "Arm", pose, {2 * reach.x - 1, kLineThickness}).Add<TurnSubColliders>();
    }
    // A second pass, since an arm can point to the others only once they exist. Sides are those of
    // a driver who enters by this arm: from the north he heads south, so his left is the east arm.
    // A side without an exit stays null.
    for (const City::Way* exit : junction.exits) {
        if (!exit) continue;
        const Compass inward = City::Opposite(exit->leaving);
        TurnSubColliders& arm = *armOn(exit->leaving);
        arm.leftSide = armOn(City::Turned(inward, Turn::Left));
        arm.rightSide = armOn(City::Turned(inward, Turn::Right));
        arm.straightSide = armOn(inward);
    }
}

// One box serves all the arms, so a waiver on a single approach drops it for the whole junction.
bool JudgesIndicators(const City::Junction& junction) {
    return !junction.isInterchange && std::ranges::all_of(junction.exits, [](const City::Way* exit) {
        return !exit || IsJudged(CityRule::Indicators, *exit->opposite);
    });
}

void BuildRules(Scene& scene) {
    BuildTrafficLights(scene.Add("Traffic Lights"));
    for (const City::Road& road : City::Roads().roads) {
        for (const City::Way& way : road.ways) {
            if (way.IsOpen()) AddWayRules(scene.Add(way.Name()), way);
        }
    }
    for (const City::Junction& junction : City::Roads().junctions) {
        if (JudgesIndicators(junction)) AddIndicatorBox(scene, junction);
    }
}

}  // namespace

bool RuleWaivers::Judges(CityRule rule, const City::Way& way) const {
    // A waiver without a way holds for all of them. Ways are compared by address, so a waiver must
    // point at the network's own way, not at a copy.
    return std::ranges::none_of(
        waived, [&](const auto& waiver) { return waiver.first == rule && (!waiver.second || waiver.second == &way); });
}

WaySpan SpeedJudgedSpan(const City::Way& way) {
    constexpr float kRoomToSlowDown = 22;
    // A full metre, where LaneJudgedSpan allows 0.05: the speed volume is broad, while a lane
    // volume is too thin to stray from its lane.
    constexpr float kTolerance = 1;
    return StraightPart(way, {kRoomToSlowDown, way.Length()}, kTolerance);
}

WaySpan LaneJudgedSpan(const City::Way& way) {
    constexpr float kTolerance = 0.05f;
    return StraightPart(way, {kJunctionClearance, way.Length() - kJunctionClearance}, kTolerance);
}

Vec2 IndicatorBoxHalfSize(const City::Junction& junction) {
    // An indicator stays on for only four seconds, so the box is as small as the turning paths allow.
    constexpr float kInset = 6;
    // Takes 6 m off each side, so a half size of 14 by 11 becomes 8 by 5. Both halves must exceed
    // 6, or no box is left.
    return junction.halfSize - Vec2{kInset};
}

void RegisterRules() { Scenes::Register("Rules", BuildRules); }

}  // namespace tarnhill
