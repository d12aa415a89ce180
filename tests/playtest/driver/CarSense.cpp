/*
 * Takes a snapshot of what a driver needs to know about a car: where it is, its size, and how
 * sharply it can turn and slow down. Of reads the body, wheels and tuning and changes nothing in
 * the car, so a fresh snapshot is needed as it moves.
 */
#include "playtest/driver/CarSense.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

/// In the car's frame.
Bounds BodyOf(const SceneObject& car) {
    Bounds body;
    for (const BoxCollider* box : car.GetAllInChildren<BoxCollider>()) {
        // Boxes without the car's tag would make the body look larger than it is.
        if (!box->HasTag(Tags::kCar)) continue;
        body.Include(
            Bounds::FromCenter(car.InverseTransformPoint(box->Owner().TransformPoint(box->center)), box->size));
    }
    return body;
}

}  // namespace

CarSense CarSense::Of(const VehicleControl& car) {
    constexpr float kCoastingTorque = 1000;
    const Rigidbody& body = *car.myRigidbody;
    const CarSetting& tuning = car.carSetting;
    const WheelSetting& wheel = car.carWheels.setting;
    const Bounds shape = BodyOf(car.Owner());
    const float frontAxle = car.wheels[0].startPos.z;
    const float rearAxle = car.wheels[2].startPos.z;

    CarSense sense;
    // Shifts the body's position only along its length, so the middle stays at the height of the
    // body's origin.
    sense.middle = body.Position() + body.Rotation() * Vec3{0, 0, shape.Center().z};
    sense.forward = body.Rotation() * kForward;
    sense.speed = Dot(body.velocity, sense.forward);
    sense.halfLength = shape.Extents().z;
    sense.halfWidth = shape.Extents().x;
    sense.wheelbase = frontAxle - rearAxle;
    sense.middleToRearAxle = shape.Center().z - rearAxle;
    // Held in range as the game holds it: a damaged save can store any number.
    const auto& factors = QelGameConstants::sensitivity;
    const float factor = factors[Clamp<int>(QelGameConstants::tiltSensitivity, 0, factors.size() - 1)];
    // The lock narrows with speed. With a maximum of 30 degrees it is the full 30 up to a speed of
    // 30, and 30 / 3 = 10 at 90, each times the factor.
    sense.steeringLock =
        tuning.maxSteerAngle / Clamp(car.speed / tuning.maxSteerAngle, 1, tuning.maxSteerAngle) * factor;
    // Spinning wheels count half their mass again, and the pedal brakes in every second physics step.
    const float perTorque = VehicleControl::kWheelCount / wheel.Radius / (body.mass + 2 * wheel.Weight);
    sense.coasting = kCoastingTorque * perTorque;
    // The mean of a coasting step and a braking one: a brakePower of 5000 gives (1000 + 5000) / 2
    // = 3000.
    sense.braking = (kCoastingTorque + tuning.brakePower) / 2 * perTorque;
    sense.grip = Clamp(tuning.stiffness / 1.2f, 0.3f, 1);
    return sense;
}

}  // namespace tarnhill
