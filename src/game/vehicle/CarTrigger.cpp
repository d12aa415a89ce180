/*
 * Passes trigger contacts on to the `OnCar` handlers when the collider carries the car tag, and
 * finds the car behind a contact.
 */
#include "game/vehicle/CarTrigger.h"

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/DrivingLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

void CarTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayerCar(other)) OnCarEnter(other);
}

void CarTrigger::OnTriggerStay(Collider& other) {
    if (IsPlayerCar(other)) OnCarStay(other);
}

void CarTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayerCar(other)) OnCarExit(other);
}

bool IsPlayerCar(const Collider& collider) { return collider.HasTag(Tags::kCar); }

VehicleControl* PlayerCar() { return DrivingLevel::current ? DrivingLevel::current->DrivenCar() : nullptr; }

VehicleControl* CarOf(Collider& body) { return body.Owner().GetInParent<VehicleControl>(); }

bool KeepCaptured(Ref<VehicleControl>& car) {
    VehicleControl* driven = PlayerCar();
    // With no driven car, a captured one is kept. After a change the new car is stored but the
    // answer is still false, so handling begins with a later contact.
    if (car && (!driven || car.Get() == driven)) return true;
    car = driven ? driven : Scenes::FindComponent<VehicleControl>();
    return false;
}

bool IsCarHeadingAlong(Vec3 direction) {
    constexpr float kLeastAlignment = 0.8f;
    const VehicleControl* car = PlayerCar();
    // `direction` must have unit length, as the dot product grows with it.
    return car && Dot(car->Owner().Forward(), direction) > kLeastAlignment;
}

}  // namespace tarnhill
