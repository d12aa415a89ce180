#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

/// Turns touches and keys into the events of interface elements.
namespace tarnhill::EventSystem {

/// The elements that take touches at a screen point, topmost first.
std::vector<SceneObject*> RaycastAll(Vec2 screenPoint);
/// The topmost of them, or null.
SceneObject* Raycast(Vec2 screenPoint);
inline bool IsPointerOverInterface(Vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }
/// The object whose handlers would hear a press at this point, or null.
SceneObject* PressTarget(Vec2 screenPoint);
/// The object pressed last, or null.
SceneObject* Selected();

/// How many pixels a finger moves before it drags.
int DragThreshold();
void SetDragThreshold(int pixels);

/// Delivers this frame's input. The engine calls it once a frame, before the components run.
void Update();

}  // namespace tarnhill::EventSystem
