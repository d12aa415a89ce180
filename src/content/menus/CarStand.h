#pragma once

#include "engine/render/Camera.h"

namespace tarnhill {

class Scene;

/// Puts the player's car and driver on a slowly turning stand, under a shower of confetti. Returns the camera, which
/// draws it on a transparent ground into its `targetTexture`, for an element of this size.
Camera& AddCarStand(Scene& scene, Vec2 pictureSize);

struct EmptyStand {
    SceneObject& turntable;
    Camera& camera;
};
/// The same stand, with neither car nor confetti.
EmptyStand AddEmptyStand(Scene& scene, Vec2 pictureSize);

}  // namespace tarnhill
