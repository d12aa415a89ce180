/*
 * Passes control along a list of cars, one step per call to `Switch`, which runs once at the start
 * and then on a key. Each call puts the camera positions back to normal, then freezes the cars and
 * wakes the one at `counter`.
 */
#include "game/vehicle/SwitchCar.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {

void SwitchCar::OnStart() {
    cam = CarCameras::instance;
    Switch();
}

void SwitchCar::OnFrame() {
    constexpr std::size_t kFifth = 4;
    if (Input::KeyDown(Key::H)) Switch();
    // The first car then takes the fifth turn as well; shorter lists are left alone.
    if (Input::KeyDown(Key::J) && cars.size() > kFifth) cars[kFifth] = cars.front();
}

void SwitchCar::Switch() {
    // A car that is left in a close view would stay without its body.
    for (const auto& object : cars) {
        auto& car = object->Require<Cars>();
        if (std::exchange(car.currentCamPos, Cars::allCamPos::normal) != Cars::allCamPos::normal) car.ChangeCamera();
    }
    // Not wrapped: past the last car no index matches, and all stay frozen.
    ++counter;
    for (int i = 0; i < std::ssize(cars); ++i) {
        auto& body = cars[i]->Require<Rigidbody>();
        auto& control = cars[i]->Require<VehicleControl>();
        auto& car = cars[i]->Require<Cars>();
        body.isKinematic = true;
        control.SetEnabled(false);
        car.SetEnabled(false);
        if (i != counter) continue;

        HandedOver->Raise(*cars[i]);
        body.isKinematic = false;
        if (cam) cam->SetTarget(cars[i]);
        control.SetEnabled(true);
        car.SetEnabled(true);
    }
    Log::Debug("Counter  {}", counter);
}

}  // namespace tarnhill
