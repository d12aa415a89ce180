#pragma once

#include "content/levels/RouteGuide.h"
#include "playtest/driver/CarSense.h"

namespace tarnhill {

/// Steers along one stretch of a route. Distances are those of the route.
class Helm {
public:
    /// The car is at the distance `from`.
    Helm(const RouteStretch& stretch, const std::vector<LaneCue>& lanes, const CarSense& car, float from);

    void Update(const CarSense& car);
    /// Of the middle of the car.
    float Progress() const { return progress; }
    /// How far the rear axle is to the right of where it should be.
    float Stray() const { return stray; }
    /// The position of the steering wheel, -1 to 1, for a driver whose hands act `lag` seconds after seeing.
    float Steering(const CarSense& car, float lag = 0) const;

    /// Where the middle of the car will be, facing the direction of travel.
    Pose PoseAt(float distance) const;
    /// Radians a metre.
    float BendAt(float distance) const;

private:
    float OffsetAt(float distance) const;

    const RouteStretch* stretch;
    std::vector<LaneCue> lanes;
    Polyline track;  ///< Of the rear axle.
    float progress;
    float onTrack = 0;
    float stray = 0;
};

}  // namespace tarnhill
