#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"

namespace tarnhill {

class PhysicsWorld;

/// A tyre's grip by slip speed: `extremumValue` up to `extremumSlip`, then falling linearly to `asymptoteValue` at
/// `asymptoteSlip`. Slips are metres per second; a value of 10000 at stiffness 1 is a friction coefficient of 1.
struct WheelFrictionCurve {
    float extremumSlip = 1;
    float extremumValue = 10000;
    float asymptoteSlip = 2;
    float asymptoteValue = 5000;
    float stiffness = 1;

    /// The friction coefficient, at most 2.
    float Coefficient(float slip) const;
};

struct WheelHit {
    Vec3 point;
    Vec3 normal;
    Ref<Collider> collider;
    float load = 0;          ///< Newtons.
    float forwardSlip = 0;   ///< How much faster the tread turns than the ground passes, in metres per second.
    float sidewaysSlip = 0;  ///< How fast the tyre slides to its right.
};

/// A sprung wheel of the body above it. Its object marks the top of the hub's travel and doesn't turn or steer.
/// The wheel feels the ground with one ray, so it isn't an obstacle and sets off no triggers.
class WheelCollider final : public Component {
public:
    float radius = 0.4f;
    float mass = 20;  ///< Decides only how hard the wheel is to spin.
    float suspensionDistance = 0.2f;
    float spring = 25000;  ///< Newtons per metre.
    float damper = 1500;   ///< Newtons per metre per second.
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;

    float motorTorque = 0;  ///< Newton-metres; positive drives forward.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    /// Revolutions per minute; negative when rolling backwards.
    float Rpm() const { return spin * 60 / (2 * kPi); }
    /// The contact of the last step; nothing while the wheel is in the air.
    const std::optional<WheelHit>& GroundHit() const { return hit; }

private:
    friend class WheelSolver;

    void OnEnable() override;
    void OnDisable() override;

    float spin = 0;  ///< Radians per second.
    std::optional<WheelHit> hit;
    std::shared_ptr<PhysicsWorld> world;
};

}  // namespace tarnhill
