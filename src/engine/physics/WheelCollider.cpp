/*
 * Works out tyre grip from slip, and signs wheels on and off with the physics world.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill {

float WheelFrictionCurve::Coefficient(float slip) const {
    constexpr float kValueOfUnitFriction = 10000;
    constexpr float kMostFriction = 2;
    // With the default curve a slip of 1.5 or -1.5 lies halfway, giving 7500 and a coefficient of
    // 0.75.
    const float value = Lerp(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, std::abs(slip)));
    return Clamp(stiffness * value / kValueOfUnitFriction, 0, kMostFriction);
}

void WheelCollider::OnEnable() {
    // Held until `OnDisable`, which must remove the wheel from this same world.
    world = PhysicsWorld::Shared();
    world->Wheels().Add(*this);
}

void WheelCollider::OnDisable() {
    world->Wheels().Remove(*this);
    hit.reset();
}

}  // namespace tarnhill
