#pragma once

#include "engine/core/Component.h"

/// Markers by which a scene finds the parts of a road sign. They have no behaviour.
namespace tarnhill {

class SignManager : public Component {
public:
    Ref<SceneObject> stopCollider;
};

class SpeedCollider : public Component {
public:
    Ref<SceneObject> SpeedColliders;
};

class ObstacleHider : public Component {};

}  // namespace tarnhill
