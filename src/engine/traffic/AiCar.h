#pragma once

#include <array>

#include "engine/physics/WheelCollider.h"
#include "engine/traffic/WaypointContainer.h"

namespace tarnhill {

/// Drives a physical car, a rigid body on four wheel colliders, from waypoint to waypoint. Switched off, it brakes.
class AiCar : public Component {
public:
    Ref<WaypointContainer> waypointsContainer;
    std::array<Ref<WheelCollider>, 4> wheels;  ///< The front pair first.
    float cruiseSpeed = 10;                    ///< Metres a second; it slows for bends and for the last waypoint.
    int waypointsPassed = 0;
    bool followSignals = true;  ///< For stop volumes to read.

private:
    void OnPhysicsStep() override;
    void OnDisable() override { Apply(0, -1); }
    void PassWaypoints();
    float SafeSpeed() const;
    /// `pedal` runs from -1, full brake, to 1, full throttle.
    void Apply(float steerAngle, float pedal);
};

}  // namespace tarnhill
