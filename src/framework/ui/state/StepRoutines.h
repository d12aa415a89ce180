#pragma once

#include <functional>

#include "engine/core/Component.h"

/// Routines for a component to start. Times are game seconds, and a move ends quietly when its object is destroyed.

namespace tarnhill::Vantrel::StepRoutines {

Routine Wait(float duration);
/// With no delay it calls back within the starting call.
Routine DelayedCallback(float delay, std::function<void()> callback);
Routine MoveToPosition(Ref<SceneObject> object, Vec3 target, float duration);
Routine Scale(Ref<SceneObject> object, Vec3 targetScale, float duration);
Routine MoveToPositionAndScale(Ref<SceneObject> object, Vec3 target, Vec3 targetScale, float duration);
/// Each way takes `duration`.
Routine MoveToPositionAndBack(Ref<SceneObject> object, Vec3 target, float duration);
Routine DelayedMoveToPosition(float wait, Ref<SceneObject> object, Vec3 target, float duration);
Routine ScaleThenDestroy(Ref<SceneObject> object, Vec3 targetScale, float duration);

}  // namespace tarnhill::Vantrel::StepRoutines
