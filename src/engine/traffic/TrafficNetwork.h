#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Polyline.h"

namespace tarnhill {

/// A stretch that traffic drives from end to end: a lane between two junctions, or one way through a junction.
struct TrafficLane {
    Polyline path;
    float speed = 10;  ///< Metres a second.
    std::vector<TrafficLane*> next;
    bool mustStop = false;          ///< Cars come to rest at its end before they go on.
    std::function<bool()> isGreen;  ///< Set where a signal stands at its end.

    // Only for the ways through a junction.
    Bounds junction;
    std::vector<const TrafficLane*> conflicts;  ///< Those that cross it or merge with it.
    int claims = 0;                             ///< Cars that are on it or about to be.

    bool IsInJunction() const { return !junction.IsEmpty(); }
};

/// Lanes and the ways through junctions alternate along every drive.
struct TrafficNetwork {
    std::deque<TrafficLane> lanes;

    TrafficLane& AddLane(Polyline path, float speed);
    /// Joins two lanes through the junction that fills `area`, and works out which other ways the new one crosses.
    TrafficLane& Connect(TrafficLane& from, TrafficLane& to, Polyline path, float speed, const Bounds& area);
};

}  // namespace tarnhill
