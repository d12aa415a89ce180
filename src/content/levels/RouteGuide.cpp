/*
 * Answers where the route is at a given distance, and which distance is nearest to a point, by
 * walking its stretches in order. Each stretch measures its path from 0, so distances are shifted
 * by its `start` on the way in and out.
 */
#include "content/levels/RouteGuide.h"

namespace tarnhill {

Pose RouteGuide::PoseAt(float distance, float offset) const {
    for (const RouteStretch& stretch : stretches) {
        // A distance on a joint belongs to the earlier stretch. The last one takes everything
        // beyond the end.
        if (distance <= stretch.End() || &stretch == &stretches.back()) {
            return stretch.path.PoseAt(distance - stretch.start, offset);
        }
    }
    return start;
}

const RoadLeg* RouteGuide::LegAt(float distance) const {
    for (const RoadLeg& leg : legs) {
        if (distance >= leg.start && distance <= leg.end) return &leg;
    }
    return nullptr;
}

float RouteGuide::Project(Vec3 point, float from, float to) const {
    float best = from;
    float bestGap = kInfinity;
    for (const RouteStretch& stretch : stretches) {
        // If no stretch overlaps the range, the result is `from`.
        if (stretch.End() < from || stretch.start > to) continue;
        const float along = stretch.path.Project(point, from - stretch.start, to - stretch.start);
        const float gap = Distance(point, stretch.path.PointAt(along));
        if (gap < bestGap) {
            bestGap = gap;
            best = stretch.start + along;
        }
    }
    return best;
}

void RouteGuide::AddSpot(RouteSpot spot) {
    // A spot with the same distance as another goes after it.
    spots.insert(std::ranges::upper_bound(spots, spot.at, {}, &RouteSpot::at), std::move(spot));
}

}  // namespace tarnhill
