#pragma once

#include "game/menus/lessons/LevelGrid.h"

namespace tarnhill {

/// Fills `parent` with a scrolling landscape through which a road winds past the buttons of the mode's levels, each
/// named "Level_" + its number.
GridScroller& AddLevelMap(SceneObject& parent, GameMode mode);

/// Makes the button on `element` start this level.
void MakeLevelButton(SceneObject& element, int number);

}  // namespace tarnhill
