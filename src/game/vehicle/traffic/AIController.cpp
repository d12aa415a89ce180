/*
 * Steers a path follower's speed value and poses the car's wheels. A routine brings the ceiling
 * `highTime` down from a high start, which makes the car pull away slowly. Meanwhile a repeating
 * tick compares heading and position with the last tick's, turns and spins the wheels, and moves
 * the speed value between `time` and that ceiling.
 */
#include "game/vehicle/traffic/AIController.h"

#include "engine/core/Log.h"

namespace tarnhill {
namespace {

constexpr char kWheelClip[] = "WheelRotate";
constexpr float kLargestWheelAngle = 30;

}  // namespace

void AIController::OnStart() {
    carPath = Owner().Require<PathFollower>();
    highTime = time * differenceFactor * 10;
    carPath->ChangeSpeed(highTime);
    lastHeading = Owner().LocalEulerAngles().y;
    lastPosition = Owner().Position();
    for (Animation* animation : Owner().GetAllInChildren<Animation>()) wheelAnims.emplace_back(animation);
    StartRoutine(changeHighTime());

    // The per-tick amounts are meant for 30 ticks a second. At 60 the factor is 2, so 0.4 becomes
    // 0.2 a tick and the change per second stays the same.
    correctionFactor = timesPerSecond / 30;
    correctedBearing = 1.5f / correctionFactor;
    acceleration /= correctionFactor;
    brakePower /= correctionFactor;
    Every(2, 1 / timesPerSecond, [this] { AIControl(); });
}

Routine AIController::changeHighTime() {
    const float factor = 1 + acceleration * initialAccelerationMultiplier;
    while (highTime > time * differenceFactor) {
        co_await Seconds(0.05f);
        // The ceiling falls first, so that the clamp in ChangeSpeedBy already uses the new one.
        highTime /= factor;
        ChangeSpeedBy(-acceleration * initialAccelerationMultiplier);
    }
    // The last division can overshoot: with the defaults the ceiling goes 300, 214, 153 and so on
    // to 39.8 and 28.5, and is then set to 30.
    highTime = time * differenceFactor;
}

void AIController::AIControl() {
    const float heading = Owner().LocalEulerAngles().y;
    SteerWheels(heading - std::exchange(lastHeading, heading));
    SpinWheels(Distance(Owner().Position(), std::exchange(lastPosition, Owner().Position())));
    // The wheels are well turned and no longer turning further in. Raising the speed value slows
    // the car.
    const bool isHoldingTurn = std::abs(setWheelDir) > 10 && std::abs(lastWheelDir) >= std::abs(setWheelDir);
    ChangeSpeedBy(isHoldingTurn ? brakePower : -acceleration);
}

void AIController::SteerWheels(float headingDif) {
    if (std::abs(headingDif) >= 0.8f) {
        wheelDir = Clamp(wheelDir + headingDif / correctionFactor, -kLargestWheelAngle, kLargestWheelAngle);
    } else if (std::abs(wheelDir) > 0.3f) {
        wheelDir /= 1.5f;
    } else if (std::abs(headingDif) <= 0.2f) {
        wheelDir = 0;
    }
    lastWheelDir = setWheelDir;
    // The gap of 2 is wider than the 1.5 step at 30 ticks a second, so the wheels don't swing to
    // and fro about their target.
    if (std::abs(wheelDir - setWheelDir) >= 2)
        setWheelDir += setWheelDir < wheelDir ? correctedBearing : -correctedBearing;
}

void AIController::SpinWheels(float positionDif) {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        wheels[i]->SetLocalEulerAngles({0, i < 2 ? setWheelDir : 0, 0});
        // Wheels and animations are paired by position, so there must be at least as many
        // animations as wheels.
        wheelAnims.at(i)->SetSpeed(kWheelClip, correctionFactor * 40 * positionDif);
        Log::Debug("Position dif: {} Speed: {} Correction factor: {}", positionDif, wheelAnims[0]->Speed(kWheelClip),
                   correctionFactor);
    }
}

void AIController::ChangeSpeedBy(float change) { carPath->ChangeSpeed(Clamp(carPath->speed + change, time, highTime)); }

}  // namespace tarnhill
