#pragma once

#include "engine/core/Scenes.h"

namespace tarnhill {

/// Registers the scenes "HUD", "HUD free" and "GameOver".
void RegisterHud();

// For a level's scene.
void AddPauseWindow(Scene& scene);
/// Returns the hidden tick that confirms a checkpoint.
SceneObject& AddTickMark(Scene& scene);

}  // namespace tarnhill
