/*
 * Turns a level file into a course to drive. LayOut plans the route, reads the waivers, builds the
 * features and, outside the open world, derives from the route's legs the speeds, stops and
 * indicator spans for the guide and the number of rules that count. Waivers are read early because
 * the counting asks them, and checkpoints come last because they are fitted between the spots
 * already there. Most positions are metres along the route; `wayStart` and `wayEnd` are measured
 * along a single way instead.
 */
#include "content/levels/Course.h"

#include <set>

#include "content/levels/Features.h"
#include "content/levels/RoutePlanner.h"
#include "content/rules/TrafficLights.h"
#include "content/services/CarPackages.h"
#include "game/level/rules/StopSigns.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using City::Control;
using City::Turn;

float IndicatorJudgedAt(const RouteGuide& guide, const City::Junction& junction, float entry, float exit) {
    const Vec2 half = IndicatorBoxHalfSize(junction);
    // Steps back from the exit until the route lies inside the junction's box, which gives the
    // last point, to half a metre, before a car leaves it. With an entry at 100, an exit at 110
    // and a box left at 107.3, the result is 107. If no step lies inside, the result ends up at
    // the entry or less than half a metre before it.
    for (; exit > entry; exit -= 0.5f) {
        const Vec3 relative = guide.PoseAt(exit).position - junction.position;
        // The box is flat, so `half.y` is its extent along the world's z axis.
        if (std::abs(relative.x) < half.x && std::abs(relative.z) < half.y) break;
    }
    return exit;
}

namespace {

/// Measured against the school's hatchback. A long body cuts in at the rear of a bend, so length counts most.
Course::Room RoomFor(const std::string& carName) {
    constexpr float kLengthShare = 0.35f, kTurnPerLength = 0.9f;
    const std::optional<AssetField> car = FindCarModel(carName);
    const std::optional<AssetField> school = FindCarModel(QelGameConstants::DefaultCar);
    // If either model can't be found, the course keeps its default room.
    if (!car || !school) return {};
    const Vec3 size = (*car)["size"].Vector3(), usual = (*school)["size"].Vector3();
    // A body 3 wide and 12 long against one 1.8 wide and 4 long gives 0.6 + 0.35 * 8 = 3.4 of
    // extra room and a turn value of 0.9 * 12 = 10.8. The first value is held at 0, so a smaller
    // car doesn't narrow the course; the second depends on the car's own length alone.
    return {std::max(0.f, (size.x - usual.x) / 2 + kLengthShare * (size.z - usual.z)), kTurnPerLength * size.z};
}

}  // namespace

Course& Course::LayOut(SceneObject& root, const LevelFile& level) {
    root.Add<RuleWaivers>();
    Course& course = root.Add<Course>(level);
    // Extreme is driven in the player's own car, a bus too, so its courses open up for a larger one.
    if (level.Mode() == GameMode::Extreme) course.room = RoomFor(QelGameConstants::CurrentCar);
    // The room has to be set by now, as its least radius shapes the route.
    course.guide = PlanRoute(level.source, course.room.leastRadius);
    course.ReadWaivers();
    for (const AssetField& feature : level.source.Items("features")) Features::Build(course, feature);
    // The open world gets its features, but no final parking spot, counted rules or checkpoints.
    if (level.Mode() == GameMode::Open_World) return course;

    // The next line takes the last spot, so there must be at least one.
    if (course.guide.spots.empty()) level.source["route"].Fail("it must end at a parking spot");
    course.guide.spots.back().plan.action = ParkingType::EXIT;
    course.countedRules += 1;  // The seat belt.
    course.NoteCityRules();
    course.AddCheckpoints();
    return course;
}

RoutePoint Course::Locate(const AssetField& where) const {
    if (where.Has("route")) {
        const float metres = where["route"].Float();
        // A negative value counts from the end: -30 on a route of 800 metres means 770.
        const float along = metres < 0 ? guide.Length() + metres : metres;
        const Pose pose = Turned(guide.PoseAt(along, where.Float("right", 0)), where.Float("heading", 0));
        const RoadLeg* leg = guide.LegAt(along);
        return {{pose, leg ? leg->way : nullptr, leg ? leg->way->centre.Project(pose.position) : 0}, along};
    }
    const Location location = ReadLocation(where);
    const float after = where.Float("after", 0);
    // A route can use the same way more than once. This picks the first leg that covers the place,
    // give or take a metre, and ends beyond `after`; with `after` at 400, a pass that ended at 350
    // is skipped.
    for (const RoadLeg& leg : guide.legs) {
        const bool passes = location.distance > leg.wayStart - 1 && location.distance < leg.wayEnd + 1;
        if (leg.way == location.way && passes && leg.end > after) {
            return {location, guide.Project(location.pose.position, leg.start, leg.end)};
        }
    }
    // The place isn't on any such leg, so the nearest point of the route beyond `after` has to do.
    return {location, guide.Project(location.pose.position, after)};
}

bool Course::ComesWithin(Vec3 point, float distance) const {
    // Without a route there is nothing to measure against, and every point counts as near.
    return guide.Length() == 0 || Distance(guide.PoseAt(guide.Project(point)).position, point) < distance;
}

SceneObject& Course::Add(std::string name, const Pose& pose) {
    return Owner().AddChild(std::move(name), pose.position, pose.rotation);
}

SceneObject& Course::AddGate(std::string name, float along, float width) {
    return AddRuleVolume(Owner(), std::move(name), guide.PoseAt(along), {width, 0.5f});
}

void Course::ReadWaivers() {
    for (const AssetField& name : file.source.Items("waive")) Waivers().Waive(ReadEnum<CityRule>(name));
}

void Course::NoteCityRules() {
    // Sets, so that a way driven twice adds its limit or its sign only once. Signals are counted
    // at each passage instead.
    std::set<const City::Way*> limits, signs;
    for (std::size_t index = 0; index < guide.legs.size(); ++index) {
        const RoadLeg& leg = guide.legs[index];
        const City::Way& way = *leg.way;
        // With a turn, the limit reaches across the junction to the start of the next leg, which
        // must therefore exist. If a leg ends at 90 and the next starts at 104, the limit holds
        // until 104.
        const float exit = leg.turn ? guide.legs[index + 1].start : leg.end;
        guide.speeds.push_back({leg.start, exit, static_cast<float>(way.road->speedLimit)});
        // The guide keeps to the limit in any case; it counts as a rule only if it isn't waived
        // and the part driven overlaps the part that is judged.
        if (Waivers().Judges(CityRule::Speed, way) && SpeedJudgedSpan(way).Overlaps({leg.wayStart, leg.wayEnd})) {
            limits.insert(&way);
        }
        if (!leg.turn) continue;
        NoteJunction(leg, exit);
        if (way.control == Control::Signals) {
            // Adds 1 if the signals are judged here and 0 if they are waived.
            countedRules += Waivers().Judges(CityRule::Signals, way);
        } else if (way.control != Control::None && Waivers().Judges(CityRule::StopSigns, way)) {
            signs.insert(&way);
        }
    }
    countedRules += static_cast<int>(limits.size() + signs.size());
}

void Course::NoteJunction(const RoadLeg& leg, float exit) {
    constexpr float kStopSeconds = 0.6f;
    constexpr float kSignalLead = 12;  // Metres; the indicator mustn't run out before the turn is judged.
    const City::Way* way = leg.way;
    if (way->control == Control::Stop) guide.stops.push_back({.at = leg.end, .seconds = kStopSeconds});
    // A stretch of one metre, just before the junction, in which the guide is down to the yield
    // speed.
    if (way->control == Control::Yield) guide.speeds.push_back({leg.end - 4, leg.end - 3, StopSign().YieldSpeed});
    if (way->control == Control::Signals) {
        // The light is looked up at each call, so it needn't exist yet when the course is laid
        // out. A junction without one counts as clear.
        guide.stops.push_back({.at = leg.end, .isClear = [way] {
                                   const SignalGroup* light = SignalFor(*way);
                                   return !light || light->InvitesTraffic();
                               }});
    }
    // An empty turn would pass this test too, and `*leg.turn` needs a value; NoteCityRules calls
    // this only for legs that have a turn.
    if (leg.turn != Turn::Straight) {
        const float judged = IndicatorJudgedAt(guide, *way->to, leg.end, exit);
        // A turn judged at 107 gives a span from 95 to 109.
        guide.indicators.push_back({judged - kSignalLead, judged + 2, *leg.turn});
    }
}

/// One after every turn, so that the compass swings as the junction comes near, and one now and then on a long run.
void Course::AddCheckpoints() {
    constexpr float kIntoLeg = 14;
    constexpr float kLeastGap = 24;
    constexpr float kLongestGap = 150;
    const auto tryAt = [this](float at, const RoadLeg& leg, bool afterTurn) {
        // Relies on the spots being sorted by `at`: this finds the first one beyond the candidate,
        // and the one before it, or the start of the route, gives the distance since the last.
        const auto next = std::ranges::upper_bound(guide.spots, at, {}, &RouteSpot::at);
        const float sinceLast = at - (next == guide.spots.begin() ? 0 : std::prev(next)->at);
        if (next == guide.spots.end() || next->at - at < kLeastGap) return;
        if (sinceLast < (afterTurn ? kLeastGap : kLongestGap)) return;
        const Pose pose = guide.PoseAt(at);
        const City::Way& way = *leg.way;
        // Halfway between the outermost lanes, so that the gate is centred on the whole
        // carriageway, not on the lane being driven.
        const float middle = (way.lanes.front().offset + way.lanes.back().offset) / 2;
        guide.AddSpot({at,
                       {.position = way.centre.PointAt(way.centre.Project(pose.position), middle),
                        .heading = Heading(pose.rotation * kForward),
                        .gateWidth = way.DrivingWidth() + 2}});
    };
    std::optional<Turn> lastTurn;
    for (const RoadLeg& leg : guide.legs) {
        bool afterTurn = lastTurn && lastTurn != Turn::Straight;
        // On a straight first leg from 0, with no spot near, the candidates are 14, 89, 164, 239
        // and 314. Those at 164 and 314 are taken, being at least 150 metres from the start or the
        // last one.
        for (float at = leg.start + kIntoLeg; at < leg.end; at += kLongestGap / 2) {
            // Only the first candidate of a leg gets the shorter gap after a turn, even if it is
            // then rejected.
            tryAt(at, leg, std::exchange(afterTurn, false));
        }
        lastTurn = leg.turn;
    }
}

}  // namespace tarnhill
