#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// Keeps its object above or below the chase camera.
class CamFollw : public Component {
public:
    bool isCompass = false;  ///< Also turns like the camera.

private:
    void OnStart() override;
    void OnLateFrame() override;

    Ref<SceneObject> _target;
};

/// A camera that is dragged around the player's car, and stays in front of whatever would hide the car.
class Orbit : public Component {
public:
    Ref<SceneObject> player;  ///< While unset, the object tagged "Car" is taken.
    float distance = 5;
    float xSpeed = 120, ySpeed = 120;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Drag();

    float x = 0, y = 0;  ///< Heading and pitch.
    bool click = false;  ///< The close-up is on.
    float curDist = 0;   ///< The distance before the close-up.
};

}  // namespace tarnhill
