/*
 * Answers two questions for the planning steps: whether a point is close to something at the
 * roadside, and where the right-hand pavement of a way is broken. The first scans the points in
 * `fixtures`. The second gathers the gaps from the network afresh on each call, so nothing is kept
 * between calls.
 */
#include "content/city/scenery/Planning.h"

#include <algorithm>

namespace tarnhill::City {

bool Plan::IsNearFixture(Vec3 point, float radius) const {
    return std::ranges::any_of(fixtures, [=](Vec3 fixture) { return Distance(fixture, point) < radius; });
}

std::vector<Vec2> Plan::PavementGaps(const Way& way) const {
    constexpr float kTrackBedWidth = 4.4f;
    std::vector<Vec2> gaps;
    for (const Place& place : network.places) {
        if (place.way == &way) {
            for (const Driveway& driveway : place.driveways) gaps.push_back({driveway.distance, driveway.width});
        }
        // A driveway counts only for the way it lies on, but an opening bridge is matched by road,
        // so it breaks the pavement of every way of that road.
        if (place.kind == PlaceKind::OpeningBridge && place.way->road == way.road) {
            gaps.push_back({way.centre.Project(place.pose.position), place.size.y});
        }
    }
    for (const Crossing& crossing : network.railCrossings) {
        if (crossing.road == way.road) gaps.push_back({crossing.DistanceAlong(way), kTrackBedWidth});
    }
    std::ranges::sort(gaps, {}, &Vec2::x);
    return gaps;
}

bool Plan::IsInGap(const Way& way, float distance, float margin) const {
    return std::ranges::any_of(PavementGaps(way),
                               [=](Vec2 gap) { return std::abs(gap.x - distance) < gap.y / 2 + margin; });
}

}  // namespace tarnhill::City
