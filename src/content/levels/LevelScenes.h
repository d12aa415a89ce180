#pragma once

namespace tarnhill {

class Scene;
struct LevelFile;

/// Builds a level into a scene that is added to the city.
void BuildLevel(Scene& scene, const LevelFile& file);

/// Registers the features, and a scene "Level_N" for each file in assets/levels, and undoes what a level that
/// was cut short has left in the store.
void RegisterLevels();

}  // namespace tarnhill
