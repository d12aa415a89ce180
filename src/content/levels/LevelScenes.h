#pragma once

namespace tarnhill {

/// Registers the features, and a scene "Level_N" for each file in assets/levels, and undoes what a level that
/// was cut short has left in the store.
void RegisterLevels();

}  // namespace tarnhill
