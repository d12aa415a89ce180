/*
 * Turns a list of junction names into the ways to drive, the turn and lanes for each, and one
 * continuous path. RouteThrough goes over the legs twice, because the lane at a stop line depends
 * on the turn there, which is known only once the next way has been found. The second pass picks
 * lanes and joins each leg to the one before with a turn path.
 */
#include <stdexcept>

#include "content/city/RoadNetwork.h"

namespace tarnhill::City {
namespace {

constexpr float kLaneChangeLength = 36;
/// The stretch before a stop line in which a car should already be in its lane.
constexpr float kSettleLength = 24;

/// The rightmost lane that `accept` takes, and an unreserved one if there is a choice.
template <class Predicate>
const Lane* BestLane(const Way& way, Predicate accept) {
    const Lane* best = nullptr;
    // The rightmost lane comes first, so the first normal match ends the search; a reserved one is
    // held in case no normal one follows.
    for (const Lane& lane : way.lanes) {
        if (!accept(lane)) continue;
        if (lane.kind == LaneKind::Normal) return &lane;
        if (!best) best = &lane;
    }
    return best;
}

Turn TurnBetween(const Way& way, const Way& next) {
    for (Turn turn : {Turn::Left, Turn::Straight, Turn::Right}) {
        if (way.After(turn) == &next) return turn;
    }
    throw std::invalid_argument("A route can't turn round at " + way.to->name);
}

const Lane& LaneAtStopLine(const Way& way, std::optional<Turn> turn) {
    if (!way.IsOpen()) throw std::invalid_argument(way.Name() + " is against a one-way street");
    const Lane* lane = BestLane(way, [turn](const Lane& candidate) { return !turn || candidate.LinkFor(*turn); });
    if (!lane) throw std::invalid_argument("That turn isn't allowed at the end of " + way.Name());
    return *lane;
}

/// Moves right as early as it can and left as late as it can.
Polyline ChangeLane(const Lane& from, const Lane& to) {
    if (&from == &to) return from.path;
    const Polyline& centre = from.way->centre;
    // A change must end by `room`: 76 m along a 100 m way, or halfway if the way is shorter than
    // 48 m. On the 100 m way, one lane to the right takes 0 to 36 m and one to the left 40 to 76
    // m.
    const float room = std::max(centre.Length() - kSettleLength, centre.Length() / 2);
    const float length = std::min(room, kLaneChangeLength * std::abs(to.index - from.index));
    const float start = to.index < from.index ? 0 : room - length;

    Polyline path;
    const int steps = int(centre.Length() / 3);
    for (int step = 0; step <= steps; ++step) {
        const float along = centre.Length() * step / steps;
        path.Append(centre.PointAt(along, SmoothStep(from.offset, to.offset, (along - start) / length)));
    }
    return path;
}

}  // namespace

Route RoadNetwork::RouteThrough(const std::vector<std::string>& junctionNames) const {
    if (junctionNames.size() < 2) throw std::invalid_argument("A route needs at least two junctions");
    Route route;
    for (std::size_t i = 1; i < junctionNames.size(); ++i) {
        const Way& way = WayBetween(junctionNames[i - 1], junctionNames[i]);
        // Set on the leg before, so the last leg has no turn and may end in any lane.
        if (i > 1) route.legs.back().turn = TurnBetween(*route.legs.back().way, way);
        route.legs.push_back({.way = &way});
    }

    const Lane* previous = nullptr;
    std::optional<Turn> previousTurn;
    for (RouteLeg& leg : route.legs) {
        const Lane& last = LaneAtStopLine(*leg.way, leg.turn);
        const Lane* first = &last;
        // The link exists, since `previous` was chosen for having it.
        if (previousTurn == Turn::Straight) first = previous->LinkFor(Turn::Straight)->to;
        // A long road is for keeping right on, whatever the turn at its end.
        const bool isLong = leg.way->Length() > 5 * kLaneChangeLength;
        // After a left or right turn onto a way of 180 m or less, the car enters the lane that it
        // needs at the end, unless that is reserved.
        if (first->kind != LaneKind::Normal || (isLong && previousTurn != Turn::Straight)) {
            first = &LaneAtStopLine(*leg.way, std::nullopt);
        }
        if (previous) route.path.Append(TurnPath(*previous, *first));
        leg.firstLane = first->index;
        leg.lastLane = last.index;
        // Taken after the turn path, so a junction lies between one leg's end and the next one's
        // start.
        leg.start = route.path.Length();
        route.path.Append(ChangeLane(*first, last));
        leg.end = route.path.Length();
        previous = &last;
        previousTurn = leg.turn;
    }
    return route;
}

}  // namespace tarnhill::City
