#pragma once

namespace tarnhill {

class SceneObject;

/// Registers the game configuration and the definitions of the player, the three chapters and their levels.
void RegisterGameItems();

/// Makes `object` the framework's root service, set up for those items.
void AddGameManager(SceneObject& object);

}  // namespace tarnhill
