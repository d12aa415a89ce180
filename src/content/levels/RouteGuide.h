#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/city/RoadNetwork.h"
#include "content/parking/Spots.h"

namespace tarnhill {

/// A part of the route that is driven in one direction. Its line is that of the middle of the car.
struct RouteStretch {
    Polyline path;
    bool reversing = false;
    float start = 0;
    bool changesCar = false;  ///< It begins where another car stands, and not where the last stretch ended.

    float End() const { return start + path.Length(); }
};

/// A part of the route that follows one way.
struct RoadLeg {
    const City::Way* way = nullptr;
    float start = 0, end = 0;
    float wayStart = 0, wayEnd = 0;  ///< The same two points as distances along the way.
    std::optional<City::Turn> turn;  ///< Set when the leg ends at the stop line and the route goes on from there.
};

struct RouteSpot {
    float at = 0;
    SpotPlan plan;
};

/// Keep the speedometer within these readings while any part of the car is between `from` and `to`.
struct SpeedCue {
    float from = 0, to = 0;
    float most = kInfinity;
    float least = 0;
    bool isLapse = false;
};

/// Keep the nose behind `at`.
struct StopCue {
    float at = 0;
    float seconds = 0;              ///< Above 0: come to a full stop, for so long.
    std::function<bool()> isClear;  ///< If set: wait until it is true, unless it is too late to stop.
    bool isBarrier = false;         ///< Something is in the way, so even a careless driver waits.
    bool isLapse = false;
};

/// Drive `offset` metres to the right of the route between `from` and `to`.
struct LaneCue {
    float from = 0, to = 0;
    float offset = 0;
    bool isBarrier = false;
    bool isLapse = false;
};

/// Have this indicator on while the nose is between `from` and `to`.
struct IndicatorCue {
    float from = 0, to = 0;
    City::Turn side = City::Turn::Left;
};

/// Tap the on-screen control of this name on reaching `at`.
struct PressCue {
    float at = 0;
    std::string control;
};

/// A level's route, and what an attentive driver sees along it. Distances are metres from the start of the route.
/// A cue marked `isLapse` is the opposite: the mistake that the place invites, which only a careless driver makes.
struct RouteGuide {
    Pose start;
    std::vector<RouteStretch> stretches;
    std::vector<RoadLeg> legs;
    std::vector<RouteSpot> spots;  ///< In driving order.

    std::vector<SpeedCue> speeds;
    std::vector<StopCue> stops;
    std::vector<LaneCue> lanes;
    std::vector<IndicatorCue> indicators;
    std::vector<PressCue> presses;

    float Length() const { return stretches.empty() ? 0 : stretches.back().End(); }
    /// Faces the direction of travel. Beyond its ends the route goes straight on.
    Pose PoseAt(float distance, float offset = 0) const;
    /// The leg on which `distance` lies; null in a junction and away from the roads.
    const RoadLeg* LegAt(float distance) const;
    /// The distance of the route's nearest point between `from` and `to`.
    float Project(Vec3 point, float from = 0, float to = kInfinity) const;
    /// Keeps `spots` in order.
    void AddSpot(RouteSpot spot);
};

}  // namespace tarnhill
