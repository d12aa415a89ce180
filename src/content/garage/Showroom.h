#pragma once

#include "engine/core/Scenes.h"

namespace tarnhill {

class Camera;

struct Showroom {
    /// The main camera, with the orbit control that turns the turntable. Its parent looks at the car's front corner.
    Camera& camera;
    SceneObject& spawnPoint;
};

/// Builds a lit hall with a mirror floor and a slowly turning turntable, which grows to fit the car on it.
Showroom AddShowroom(Scene& scene);

}  // namespace tarnhill
