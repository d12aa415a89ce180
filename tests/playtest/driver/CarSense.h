#pragma once

#include "engine/core/Math.h"

namespace tarnhill {

class VehicleControl;

/// What a driver knows and feels of the car at one moment. Metres and seconds.
struct CarSense {
    Vec3 middle;  ///< Of the body, on the ground.
    Vec3 forward;
    float speed = 0;  ///< Negative when rolling backwards.

    float halfLength = 0;
    float halfWidth = 0;
    float wheelbase = 0;
    float middleToRearAxle = 0;
    float steeringLock = 0;  ///< Degrees that the front wheels turn at this speed with the wheel fully round.

    float coasting = 0;  ///< The deceleration with no pedal pressed.
    float braking = 0;   ///< That with the brake held.
    float grip = 1;      ///< Below 1 on slippery ground.

    static CarSense Of(const VehicleControl& car);

    Vec3 RearAxle() const { return middle - forward * middleToRearAxle; }
    /// The deceleration to plan with, which leaves a reserve.
    float EasyBraking() const { return std::min(2.2f * grip, 0.55f * braking); }
};

}  // namespace tarnhill
