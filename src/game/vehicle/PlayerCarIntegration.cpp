/*
 * Replaces the rig's body and wheels with the display model's. Creation points `VehicleControl`
 * and `Cars` at the new parts, rescues the old ones still needed and destroys the rest. The named
 * lookups all come before the first destruction, so a missing part throws while both bodies still
 * exist. A second later `DestroyWheels` clears spare colliders and ends the component.
 */
#include "game/vehicle/PlayerCarIntegration.h"

#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

SceneObject& Part(const SceneObject& parent, const std::string& name) {
    SceneObject* part = parent.Find(name);
    if (!part) throw std::runtime_error(parent.Path() + " has no part \"" + name + "\"");
    return *part;
}

VehicleControl::Lamps LampsNamed(const SceneObject& parent, std::string_view word) {
    VehicleControl::Lamps lamps;
    for (SceneObject* lamp : parent.Children()) {
        if (Contains(lamp->name, word)) lamps.push_back(lamp);
    }
    return lamps;
}

}  // namespace

void PlayerCarIntegration::OnCreate() {
    SceneObject& rig = Owner();
    auto& vehicle = rig.Require<VehicleControl>();
    auto& car = rig.Require<Cars>();
    car.SetEnabled(false);
    // Body and wheels are looked up before anything is reparented, because rig and model use the
    // same two names.
    SceneObject &oldBody = Part(rig, "Body"), &newBody = Part(*newCar, "Body");
    SceneObject &oldWheels = Part(rig, "Wheels"), &newWheels = Part(*newCar, "Wheels");

    ConnectWheel& wheels = vehicle.carWheels.wheels;
    wheels.frontRight = Part(newWheels, "FrontRight");
    wheels.frontLeft = Part(newWheels, "FrontLeft");
    wheels.backRight = Part(newWheels, "BackRight");
    wheels.backLeft = Part(newWheels, "BackLeft");
    GraftLamps(vehicle, oldBody, newBody);
    // Doors are optional, but a model with "Doors" must have both, or `Part` throws.
    if (const SceneObject* doors = newBody.Find("Doors")) {
        car.leftDoor = Part(*doors, "Door_Left").Get<MeshRenderer>();
        car.rightDoor = Part(*doors, "Door_Right").Get<MeshRenderer>();
    }

    oldWheels.Destroy();
    oldBody.Destroy();
    newBody.SetParent(&rig);
    newWheels.SetParent(&rig);
    car.body = newBody.Get<MeshRenderer>();
    car.carName = rig.name;
    After(1, [this] { DestroyWheels(); });
    // Body and wheels hang on the rig by now, so they outlive the model's root.
    newCar->Destroy();
}

void PlayerCarIntegration::GraftLamps(VehicleControl& vehicle, SceneObject& oldBody, SceneObject& newBody) {
    // Only the first entry of each list is replaced, and `at` throws if the rig's list is empty.
    vehicle.reverseLights.at(0) = Part(newBody, "Reverse_Lights");
    vehicle.brakeLightsObj.at(0) = Part(newBody, "Tail_Lights");
    vehicle.rightBlinker = LampsNamed(Part(newBody, "Blinkers"), "right");
    vehicle.leftBlinker = LampsNamed(Part(newBody, "Blinkers"), "left");
    for (const char* kept : {"Headlights", "dipper headlights", "Shadow"}) Part(oldBody, kept).SetParent(&newBody);
}

void PlayerCarIntegration::DestroyWheels() {
    auto colliders = Owner().GetAllInChildren<WheelCollider>();
    // A model that brought none must not cost the rig the ones it drives on.
    for (const WheelComponent& wheel : Owner().Require<VehicleControl>().wheels)
        std::erase(colliders, wheel.collider.Get());
    // With four colliders in use and four from the model, eight are found and four remain to
    // destroy. The minimum keeps `resize` from padding a shorter list with nulls.
    colliders.resize(std::min<std::size_t>(colliders.size(), VehicleControl::kWheelCount));
    for (WheelCollider* collider : colliders) collider->Owner().Destroy();
    Destroy();
}

}  // namespace tarnhill
