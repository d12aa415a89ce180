/*
 * Eases the raw input into steer, accel, brake and shift, then derives the gear from accel, speed
 * and motorRPM. ReadInput picks one of the input schemes, ChooseGear decides on a shift, and
 * ShiftUp and ShiftDown carry it out unless the shiftDelay lock still holds. ApplyReverseRule has
 * to follow ChooseGear, which needs the sign of accel from before the swap: a negated accel in
 * gear 0 would read as a wish to go forward.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/VehicleControl.h"

// The first half of the physics step: what the driver asks for, and the gear that follows from it.
namespace tarnhill {
namespace {

// The most that an input changes in one step.
constexpr float kThrottleStep = 0.45f;
constexpr float kAssistedBrakeStep = 0.45f;
constexpr float kDirectBrakeStep = 0.75f;
// From straight ahead to full lock at 1 this takes 15 steps, against 3 with direct steering and
// about 5 on the keyboard.
constexpr float kAssistedSteerStep = 0.07f;
constexpr float kDirectSteerStep = 0.45f;
constexpr float kKeyboardSteerStep = 0.2f;

constexpr float kDefaultDragFactor = 0.45f;
constexpr float kCabinWheelLock = 120;
constexpr float kStandingSpeed = 1;
constexpr float kDirectionChangeSpeed = 5;  ///< Forward and reverse are swapped only below this.
constexpr float kLowestUpShiftSpeed = 10;
constexpr float kGearChangeSeconds = 0.15f;

}  // namespace

void VehicleControl::MeasureSpeed() {
    constexpr float kSuddenLoss = 10;
    speed = myRigidbody->Speed() * kSpeedPerMetrePerSecond;
    // A loss of more than 10 since the last call counts as an impact: falling from 90 to 70 sets
    // slip to 6, and ApplyGrip divides the tyre stiffness by it. The test needs the old lastSpeed,
    // so that is overwritten afterwards.
    if (speed < lastSpeed - kSuddenLoss && slip < 10) slip = lastSpeed / 15;
    lastSpeed = speed;
    slip2 = MoveTowards(slip2, 0, 0.1f);
}

void VehicleControl::ReadInput() {
    if (!activeControl) {
        steer = accel = 0;
        brake = shift = false;
    } else if (controlMode == ControlMode::simple) {
        ReadKeyboard();
    } else if (QelGameConstants::ABSOn) {
        steer = MoveTowards(steer, steerAmount, kAssistedSteerStep);
        // Steer is moved first because the bend test reads it. While the drag is braking, accel
        // isn't read anew and keeps its last value.
        if (!BrakeByDragInBends()) ReadPedals(kAssistedBrakeStep);
    } else {
        ReadPedals(kDirectBrakeStep);
        steer = MoveTowards(steer, steerAmount, kDirectSteerStep);
    }
    if (!HasDrivenAxle()) accel = 0;
    if (carSetting.carSteer)
        carSetting.carSteer->SetLocalEulerAngles(steerCurAngle - kForward * kCabinWheelLock * steer);
}

void VehicleControl::ReadKeyboard() {
    const float throttle = Input::Axis("Vertical");
    isGasOn = throttle > 0;
    accel = 0;
    brake = shift = false;
    if (!HasDrivenAxle()) return;

    steer = MoveTowards(steer, Input::Axis("Horizontal"), kKeyboardSteerStep);
    if (!QelGameConstants::ABSOn) {
        accel = throttle;
    } else if (!BrakeByDragInBends()) {
        // Full throttle is only for driving straight: a steer of 0.001 halves it, and from 0.0018
        // on a tenth is left.
        accel = throttle * Clamp(1 - 500 * std::abs(steer), 0.1f, 1);
    }
    brake = Input::Axis("Jump") != 0;
    shift = Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
}

/// The brake pedal negates `accel` on purpose. Going forward, that pulses the brakes in every second step; in
/// reverse it cancels the negation of `ApplyReverseRule` and gives a steady throttle.
void VehicleControl::ReadPedals(float brakeStep) {
    // The throttle wins if both pedals are pressed. With accelBack at -1 and a step of 0.75, accel
    // runs 0, -0.75, 0, -0.75 while going forward.
    accel = accelFwd != 0 ? MoveTowards(accel, accelFwd, kThrottleStep) : -MoveTowards(accel, -accelBack, brakeStep);
}

/// The ABS option slows a car that steers hard at speed. True while it does, and the pedals then have no say.
bool VehicleControl::BrakeByDragInBends() {
    constexpr float kHardSteering = 0.2f, kDragStep = 0.5f, kMostDrag = 5;
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
    // With a factor of 0.45 and a limit of 200, hard steering is braked above 45.
    const float safeSpeed = (catalogue ? catalogue->dragfactor : kDefaultDragFactor) * carSetting.LimitForwardSpeed / 2;
    const bool tooFast = std::abs(steer) > kHardSteering && speed > safeSpeed;
    // Drag builds up over ten calls to its maximum but drops to 0 at once when the bend is over.
    myRigidbody->drag = tooFast ? Clamp(myRigidbody->drag + kDragStep, 0, kMostDrag) : 0;
    return tooFast;
}

bool VehicleControl::HasDrivenAxle() const {
    return carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
}

void VehicleControl::ChooseGear() {
    if (manualGearDrive && reverseGearActive) {
        currentGear = 0;
        accel = -std::abs(accel);
        Light(reverseLights, true);
        return;
    }
    if (!carSetting.automaticGear) return;

    // Gear 0 is reverse and 1 the lowest forward gear. A change of direction is tested before the
    // engine speed, and a manual gearbox never gets into reverse this way.
    if (currentGear == 1 && accel < 0) {
        if (!manualGearDrive && speed < kDirectionChangeSpeed) ShiftDown();
    } else if (currentGear == 0 && accel > 0) {
        if (speed < kDirectionChangeSpeed) ShiftUp();
    } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > kLowestUpShiftSpeed && !brake) {
        // Spinning wheels raise motorRPM even when the car hardly moves, hence the lowest speed in
        // the condition.
        ShiftUp();
    } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
        ShiftDown();
    }
}

/// Once the car has stood still in reverse gear, the pedals swap their jobs.
void VehicleControl::ApplyReverseRule() {
    if (speed < kStandingSpeed) Backward = true;
    if (currentGear != 0) {
        Backward = false;
    } else if (Backward && speed < carSetting.gears.at(0) * -10) {
        // A reverse ratio of -3 gives a limit of 30. Below it the negative accel turns positive,
        // so ApplyBrakes releases the wheels; above it accel stays negative and brakes the car.
        accel = -accel;
    }
}

void VehicleControl::ShiftUp() {
    if (Time::SinceSceneLoad() < shiftDelay) return;
    if (currentGear < std::ssize(carSetting.gears) - 1) {
        BeginGearChange(1, 1.5f);
        if (carSetting.automaticGear || currentGear != 0) {
            ++currentGear;
        } else {
            // Without the automatic, neutral lies between reverse and first and is gear 0 with
            // NeutralGear set. The first call from reverse sets the flag, the second engages first
            // gear and clears it.
            if (NeutralGear) currentGear = 1;
            NeutralGear = !NeutralGear;
        }
    }
    if (currentGear != 0) Light(reverseLights, false);
}

void VehicleControl::ShiftDown() {
    if (Time::SinceSceneLoad() < shiftDelay) return;
    if (currentGear > 0 || NeutralGear) {
        BeginGearChange(0.1f, 2);
        if (carSetting.automaticGear || currentGear > 1) {
            currentGear = std::max(currentGear - 1, 0);
        } else if (currentGear == 0) {
            NeutralGear = false;
        } else if (!NeutralGear) {
            currentGear = 0;
            NeutralGear = true;
        }
    }
    if (currentGear == 0) Light(reverseLights, true);
}

void VehicleControl::BeginGearChange(float lockSeconds, float soundTime) {
    if (carSounds.switchGear) carSounds.switchGear->Play();
    // A down-shift locks for 0.1 seconds, less than the routine lasts, so another shift can begin
    // while one is running. A second routine would then have isShifting cleared too early by the
    // first.
    if (!isShifting) StartRoutine(ChangingGear());
    shiftDelay = Time::SinceSceneLoad() + lockSeconds;
    // MixEngineSound counts this down by 0.1 per call and holds back the high engine layer until
    // it is 0.
    shiftTime = soundTime;
}

Routine VehicleControl::ChangingGear() {
    isShifting = true;
    co_await Seconds(kGearChangeSeconds);
    isShifting = false;
}

}  // namespace tarnhill
