#pragma once

#include "engine/core/SceneObject.h"

namespace tarnhill {

enum class PickupLook { Star, Blueprint, Key };

/// Adds the child that shows a pickup: it glows, and turns about the parent's origin.
SceneObject& AddPickupModel(SceneObject& parent, PickupLook look);

}  // namespace tarnhill
