#pragma once

#include <string>
#include <vector>

#include "content/cars/SimpleCar.h"
#include "engine/traffic/AiCar.h"
#include "engine/traffic/PathFollower.h"

/// The vehicles that levels put on the road. Models are named as for `SimpleCar::Get`; speeds are metres a second.
namespace tarnhill {

class AIBehaviour;

/// The look and the solid box of a vehicle; one without a livery gets a random paint whenever it appears.
void AddVehicleBody(SceneObject& object, const SimpleCar& model);
/// One that stands still, as scenery.
SceneObject& AddStandingVehicle(SceneObject& parent, const std::string& model, const Pose& pose);
/// Flashing roof lights and a siren.
void AddEmergencySignals(SceneObject& vehicle, const SimpleCar& model);

/// A physical car that waits at the start of `path`, sets off when the player's car reaches `startGate`, holds behind
/// cars in its way, and parks at the end. Its object has the tag "ai", which a caller may change.
struct ScriptedCar {
    AiCar& car;
    AIBehaviour& frontDetector;
};
ScriptedCar AddScriptedCar(SceneObject& parent, const std::string& model, const Polyline& path, float speed,
                           const Pose& startGate, float gateWidth = 12);

/// A vehicle that glides along `path`, round and round if it ends where it starts, and stops for nothing.
PathFollower& AddPathCar(SceneObject& parent, const std::string& model, const Polyline& path, float speed);
/// The same for a cyclist, whom it is fatal to hit.
PathFollower& AddCyclist(SceneObject& parent, const Polyline& path, float speed = 4.5f);

}  // namespace tarnhill
