#pragma once

#include "engine/core/SceneObject.h"

namespace tarnhill {

class VehicleControl;

/// The default car, facing along z, with a chase camera and plain controls on `screen`. It needs no level.
VehicleControl& AddTestCar(Scene& scene, SceneObject& screen, Vec3 position = {});

}  // namespace tarnhill
