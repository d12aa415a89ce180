#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class CarCameras;

/// The point that the camera follows while it glides from one relay car to the next.
class Tag : public Component {
public:
    Ref<CarCameras> cam;

    Routine LerpToVehicle(Ref<SceneObject> to);
    Routine LerpHeight(float from, float to);
};

/// Runs a relay level, in which every parked spot hands the drive to the next car and extends the time limit.
class TimeTrail : public Component {
public:
    std::vector<Ref<SceneObject>> cars;  ///< One for each leg.
    std::vector<int> timers;             ///< Seconds added when each leg starts.
    Ref<CarCameras> cam;
    Ref<Tag> tag;
    float time = 5;  ///< The delay of `startupdatingin`.

    /// Hands over to leg `i`, from 0. Beyond the last leg every car stays frozen.
    void carchanging(int i);
    Routine startupdatingin();

private:
    void OnStart() override { carchanging(0); }
    void TakeOver(int leg);
};

}  // namespace tarnhill
