#pragma once

#include "game/state/GameEnums.h"

/// Choosing a level by its number alone, for screens and tools that aren't bound to one chapter.
namespace tarnhill {

/// The mode whose chapter holds this level; the lessons for an unknown number.
GameMode ModeOfLevel(int number);
/// Selects the level, its chapter and its game mode.
void SelectLevel(int number, GameMode mode);
inline void SelectLevel(int number) { SelectLevel(number, ModeOfLevel(number)); }

}  // namespace tarnhill
