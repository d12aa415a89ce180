/*
 * Builds a bare car and a road for vehicle tests, without loading a real model. MakeCarRig first
 * creates the named parts, then adds the body, hull and components and links the parts to the
 * vehicle by name.
 */
#pragma once

#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

inline void AddRoad(Scene& scene) {
    SceneObject& road = scene.Add("Road");
    road.tag = Tags::kStreet;
    road.Add<PlaneCollider>();
}

/// The parts of a car's model, without any looks.
inline void AddCarParts(SceneObject& root) {
    SceneObject& body = root.AddChild("Body");
    for (auto* lamp : {"Reverse_Lights", "Tail_Lights", "Headlights", "dipper headlights", "Shadow"}) {
        body.AddChild(lamp).SetActive(false);
    }
    SceneObject& blinkers = body.AddChild("Blinkers");
    blinkers.AddChild("left");
    blinkers.AddChild("right");
    // The axles are 2.6 m apart and the wheels of a pair 1.6 m, centred on the root.
    SceneObject& wheels = root.AddChild("Wheels", {0, 0.5f, 0});
    wheels.AddChild("FrontRight", {0.8f, 0, 1.3f});
    wheels.AddChild("FrontLeft", {-0.8f, 0, 1.3f});
    wheels.AddChild("BackRight", {0.8f, 0, -1.3f});
    wheels.AddChild("BackLeft", {-0.8f, 0, -1.3f});
}

/// Makes `root` a car with the default settings. Call it from a scene's builder.
inline VehicleControl& MakeCarRig(SceneObject& root) {
    AddCarParts(root);
    root.Add<Rigidbody>().mass = 1000;
    // One metre high and centred at 0.8, the hull spans 0.3 to 1.3 above the root, so it clears
    // the road under the wheels.
    root.AddChild("Colliders").AddChild("Hull").Add<BoxCollider>(Vec3{1.8f, 1, 4}, Vec3{0, 0.8f, 0});
    auto& vehicle = root.Add<VehicleControl>();
    vehicle.carSetting.shiftCentre = {0, 0.35f, 0};
    // Parts are found by name, so a name changed in AddCarParts must change here too.
    const auto part = [&](std::string_view name) { return root.FindDescendant(name); };
    vehicle.carWheels.wheels = {true, part("FrontRight"), part("FrontLeft"), true, part("BackRight"), part("BackLeft")};
    vehicle.headLights = {part("Headlights")};
    vehicle.dipperLights = part("dipper headlights");
    vehicle.reverseLights = {part("Reverse_Lights")};
    vehicle.brakeLightsObj = {part("Tail_Lights")};
    vehicle.leftBlinker = {part("left")};
    vehicle.rightBlinker = {part("right")};
    // The root's name becomes the car's name, so give the root its name before calling.
    root.Add<Cars>().carName = root.name;
    return vehicle;
}

}  // namespace tarnhill
