/*
 * Each physics step ticks off the waypoints reached, then steers for the next one and sets the
 * pedal from the gap between the speed that the way ahead allows and the car's own forward speed.
 * The ticking off comes first, since both steering and speed start from the next waypoint. With
 * none left the car holds full brake.
 */
#include "engine/traffic/AiCar.h"

#include "engine/physics/Rigidbody.h"

namespace tarnhill {
namespace {

constexpr float kReach = 4;  ///< It steers for the next waypoint from this near the one before.
constexpr float kArrival = 0.6f;
constexpr float kLargestSteerAngle = 38;
constexpr float kAcceleration = 3.5f;
constexpr float kBraking = 7;
constexpr float kGentleBraking = 2.5f;
constexpr float kCornerSpeed = 4;
constexpr float kLookAhead = 30;

}  // namespace

void AiCar::OnPhysicsStep() {
    PassWaypoints();
    if (waypointsPassed >= waypointsContainer->Count()) return Apply(0, -1);
    const Vec3 target = Owner().InverseTransformPoint(waypointsContainer->At(waypointsPassed));
    const float speed = Dot(Owner().Require<Rigidbody>().velocity, Owner().Forward());
    Apply(Clamp(DeltaAngle(0, Heading(target)), -kLargestSteerAngle, kLargestSteerAngle),
          Clamp(SafeSpeed() - speed, -1, 1));
}

void AiCar::PassWaypoints() {
    for (; waypointsPassed < waypointsContainer->Count(); ++waypointsPassed) {
        const Vec3 target = Flat(Owner().InverseTransformPoint(waypointsContainer->At(waypointsPassed)));
        const bool isLast = waypointsPassed + 1 == waypointsContainer->Count();
        // A waypoint counts as passed from 4 m away; the last must also be no more than 0.6 m
        // ahead, or the full brake would come on too early.
        if (Length(target) > kReach || (isLast && target.z > kArrival)) return;
    }
}

float AiCar::SafeSpeed() const {
    float safe = cruiseSpeed, distance = 0;
    Vec3 from = Owner().Position();
    for (int index = waypointsPassed; index < waypointsContainer->Count() && distance < kLookAhead; ++index) {
        const Vec3 leg = Flat(waypointsContainer->At(index) - from);
        const float there = Lerp(cruiseSpeed, kCornerSpeed, InverseLerp(10, 45, Angle(Flat(Owner().Forward()), leg)));
        // The speed now that gentle braking can still bring down in time: a bend to be taken at 4
        // m/s, 10 m away, allows 8.1.
        safe = std::min(safe, std::sqrt(there * there + 2 * kGentleBraking * distance));
        distance += Length(leg);
        from += leg;
        if (index + 1 == waypointsContainer->Count()) safe = std::min(safe, std::sqrt(2 * kGentleBraking * distance));
    }
    return safe;
}

void AiCar::Apply(float steerAngle, float pedal) {
    const Rigidbody* body = Sibling<Rigidbody>();
    for (int index = 0; body && index < 4; ++index) {
        WheelCollider& wheel = *wheels[index];
        // Torque is force times radius, shared by four wheels: 1200 kg on wheels of 0.3 m needs 90
        // on each for 1 m/s².
        const float torquePerAcceleration = body->mass * wheel.radius / 4;
        wheel.steerAngle = index < 2 ? steerAngle : 0;
        wheel.motorTorque = std::max(pedal, 0.f) * kAcceleration * torquePerAcceleration;
        wheel.brakeTorque = std::max(-pedal, 0.f) * kBraking * torquePerAcceleration;
    }
}

}  // namespace tarnhill
