#pragma once

#include "content/theme/Theme.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Scene;

/// Makes `card`, the only child of its parent, the dialog that offers to open `mode`, with its price and buttons in
/// `column`, whose text "Title" is the dialog's. `unlocked` takes its place once the mode is open.
void AddModeUnlock(SceneObject& card, SceneObject& column, GameMode mode, const std::string& titleKey,
                   SceneObject& unlocked);

}  // namespace tarnhill
