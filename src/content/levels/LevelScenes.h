#pragma once

namespace tarnhill {

/// Registers the features, and a scene "Level_N" for each file in assets/levels.
void RegisterLevels();

}  // namespace tarnhill
