#pragma once

#include "engine/core/Scenes.h"

namespace tarnhill {

class CarCameras;

/// Builds a level's main camera with its listener, its quality settings and the chase behaviour. It opens on a view
/// of the car from the front, for which it needs to know where the car will stand.
CarCameras& AddChaseCamera(Scene& scene, Vec3 carPosition = {}, float carHeading = 0);

/// Registers "CarTypeData/<type>" for every body type, from cameras.json.
void RegisterCameraSettings();

}  // namespace tarnhill
