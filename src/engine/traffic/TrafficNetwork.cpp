/*
 * Builds the graph that cars drive on: plain lanes, and links through junctions that know which
 * other links they conflict with. Lanes live in a deque, so the pointers and references handed out
 * stay valid as more are added.
 */
#include "engine/traffic/TrafficNetwork.h"

namespace tarnhill {
namespace {

constexpr float kPassingDistance = 2.9f;

bool ComeClose(const Polyline& a, const Polyline& b) {
    if (Distance(a.Points().front(), b.Points().front()) < 1) return false;  // They leave one lane in single file.
    return std::ranges::any_of(
        a.Sample(2.5f), [&](Vec3 point) { return Distance(point, b.PointAt(b.Project(point))) < kPassingDistance; });
}

}  // namespace

TrafficLane& TrafficNetwork::AddLane(Polyline path, float speed) {
    return lanes.emplace_back(TrafficLane{std::move(path), speed});
}

TrafficLane& TrafficNetwork::Connect(TrafficLane& from, TrafficLane& to, Polyline path, float speed,
                                     const Bounds& area) {
    TrafficLane& link = AddLane(std::move(path), speed);
    link.junction = area;
    link.next = {&to};
    from.next.push_back(&link);
    for (TrafficLane& other : lanes) {
        // Links share a junction only if their areas have exactly equal min corners; a conflict is
        // recorded on both sides.
        if (&other == &link || other.junction.min != area.min || !ComeClose(link.path, other.path)) continue;
        link.conflicts.push_back(&other);
        other.conflicts.push_back(&link);
    }
    return link;
}

}  // namespace tarnhill
