/*
 * Carries accel, brake, shift and steer over to the wheel colliders. RunDrivetrain goes over the
 * wheels twice: the first pass settles slip, wantedRPM and curTorque, UpdateEngine turns these and
 * the gear into a torque, and the second pass applies it together with the steering. The passes
 * can't be merged, because braking at any wheel clears wantedRPM for all of them. The resulting
 * motorRPM also feeds the choice of gear and the engine sound.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/vehicle/VehicleControl.h"

// The second half of the physics step: brakes, grip, engine and steering at the wheels.
namespace tarnhill {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kHighestRpm = 5500;
constexpr float kLimiterRpm = 5200;
constexpr float kCoastingBrake = 1000;
constexpr float kOverSpeedBrake = 2000;
constexpr float kDownForcePerAirborneWheel = 5000;
constexpr int kFirstBackWheel = 2;

/// The engine's efficiency for each `efficiencyTableStep` revolutions per minute.
constexpr std::array efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                     0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float efficiencyTableStep = 250;

}  // namespace

void VehicleControl::RunDrivetrain() {
    // Each step closes a tenth of the gap to accel times 5500, so full throttle from rest gives
    // 550, then 1045.
    wantedRPM = accel * kHighestRpm * 0.1f + wantedRPM * 0.9f;
    // The grip and the boost are the whole car's, yet advance once for each wheel; their rates allow for that.
    for (int i = 0; i < kWheelCount; ++i) {
        WheelComponent& wheel = wheels[i];
        ApplyBrakes(wheel, i >= kFirstBackWheel);
        ApplyGrip(*wheel.collider);
        UpdateBoost();
        UpdateSmoke(i);
        PoseWheel(wheel);
        if (!wheel.collider->GroundHit()) myRigidbody->AddForce(-kUp * kDownForcePerAirborneWheel);
    }
    const float baseTorque = UpdateEngine();
    for (const WheelComponent& wheel : wheels) {
        if (wheel.drive) ApplyMotor(*wheel.collider, baseTorque);
        ApplySteering(wheel);
    }
}

void VehicleControl::ApplyBrakes(WheelComponent& wheel, bool isBackWheel) {
    if (!brake && accel >= 0) {
        constexpr float kFastSpeed = 100;
        wheel.collider->brakeTorque = accel == 0 || NeutralGear ? kCoastingBrake : 0;
        slip = Lerp(slip, speed <= 0 ? 0.01f : speed <= kFastSpeed ? 1.5f : std::abs(steer) + 1, 0.02f);
        // Remembers the angle while rolling. The braking branch puts it back in each step, and
        // PoseWheel then adds just one step's turn, so the model looks locked.
        w_rotate = wheel.rotation;
    } else if (accel < 0 || isBackWheel) {
        // The handbrake without the brake pedal gets here for the back wheels only. Throttle and
        // handbrake together drive slip towards 5, which lets the tail slide.
        slip = brake && accel > 0 ? Lerp(slip, 5, accel * 0.01f) : Lerp(slip, 1, speed > 1 ? 0.002f : 0.02f);
        // With a wanted speed of 0, ApplyMotor gives no torque to a wheel that turns.
        wantedRPM = 0;
        wheel.collider->brakeTorque = carSetting.brakePower;
        wheel.rotation = w_rotate;
    }
}

void VehicleControl::ApplyGrip(WheelCollider& collider) const {
    const float divisor = slip + slip2;
    // A slip of 2 halves the stiffness. The check avoids a division by zero when both slip values
    // have died away.
    const float stiffness = divisor > 0 ? carSetting.stiffness / divisor : carSetting.stiffness;
    collider.forwardFriction.stiffness = stiffness;
    collider.sidewaysFriction.stiffness = stiffness;
    collider.sidewaysFriction.extremumSlip = std::abs(steer) + 0.2f;
}

void VehicleControl::UpdateBoost() {
    constexpr float kLowestSpeed = 50, kRearmCharge = 20, kFullCharge = 100, kExhaustRate = 50;
    const bool engaged = shift && currentGear >= 2 && speed > kLowestSpeed && shifmotor && std::abs(steer) < 0.2f;
    if (engaged) {
        // An empty charge locks the boost until more than 20 has built up again; otherwise it
        // would flicker on and off near 0.
        if (powerShift == 0) shifmotor = false;
        powerShift = MoveTowards(powerShift, 0, kStep * 10);
    } else {
        if (powerShift > kRearmCharge) shifmotor = true;
        powerShift = MoveTowards(powerShift, kFullCharge, kStep * 5);
    }
    const bool boosting = engaged && powerShift > 0;
    curTorque = boosting ? carSetting.shiftPower : carSetting.carPower;
    EaseExhaustTo(boosting ? kExhaustRate : 0);
}

float VehicleControl::DrivenWheelRpm() const {
    // The wheels say nothing useful about the engine in neutral or with the handbrake on in the
    // lowest gears, so the throttle stands in for them.
    if (NeutralGear || (brake && currentGear <= 1)) return accel * carSetting.idleRPM;
    float sum = 0;
    int count = 0;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        sum += wheel.collider->Rpm();
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

/// Gives the torque that each driven wheel gains in this step.
float VehicleControl::UpdateEngine() {
    const float ratio = carSetting.gears.at(currentGear);
    // Only a twentieth of the new value counts: at 1000, wheels at 300 with a ratio of 4 give
    // 1010. The absolute value is for the negative ratio of reverse.
    motorRPM = motorRPM * 0.95f + std::abs(DrivenWheelRpm() * ratio) * 0.05f;
    if (motorRPM > kHighestRpm) motorRPM = kLimiterRpm;
    // At 1600 the index is 6 and the efficiency 0.9. Exactly 5500 would give 22, one past the end,
    // so the clamp is needed.
    const int index = Clamp(int(motorRPM / efficiencyTableStep), 0, int(efficiencyTable.size()) - 1);
    return curTorque * ratio * efficiencyTable[index];
}

/// The throttle doesn't scale the torque: it sets the wheel speed up to which there is any.
void VehicleControl::ApplyMotor(WheelCollider& collider, float baseTorque) const {
    const float limit = currentGear > 0 ? carSetting.LimitForwardSpeed : carSetting.LimitBackwardSpeed;
    if (std::abs(collider.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
        collider.motorTorque = 0;
    } else if (speed < limit) {
        // Nine tenths of the last torque carry over, so a steady throttle builds up towards ten
        // times baseTorque.
        collider.motorTorque = baseTorque + collider.motorTorque * 0.9f;
    } else {
        collider.motorTorque = 0;
        // Replaces the value that ApplyBrakes set earlier in this step. While the throttle is
        // held, the next step clears it again.
        collider.brakeTorque = kOverSpeedBrake;
    }
}

void VehicleControl::ApplySteering(const WheelComponent& wheel) const {
    float& angle = wheel.collider->steerAngle;
    const float wanted = steer * wheel.maxSteer;
    if (brake || slip2 > 2) {
        // Under braking or after a heavy slide the wheels turn by a fiftieth of the gap per step,
        // so they can't snap round.
        angle = Lerp(angle, wanted, 0.02f);
    } else {
        // Steering gets weaker with speed: with a maxSteerAngle of 25, a wanted 20 degrees stays
        // 20 up to a speed of 25 and becomes 5 at 100.
        angle = wanted / Clamp(speed / carSetting.maxSteerAngle, 1, carSetting.maxSteerAngle);
    }
}

}  // namespace tarnhill
