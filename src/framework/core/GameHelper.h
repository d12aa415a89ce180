#pragma once

/// Where the selected level stands in the game, and what completing it unlocks. These need a `GameManager`.

namespace tarnhill::Vantrel::GameHelper {

bool IsUsingWorlds();
/// False in a game without worlds.
bool IsCurrentLevelLastInWorld();
bool IsCurrentLevelLastInGame();
bool IsNextWorldUnlocked();
/// Marks the game as won, or unlocks the next world or level if that unlocks by completion. Saves the store.
void ProcessCurrentLevelComplete();

}  // namespace tarnhill::Vantrel::GameHelper
