#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

class Scene;

/// Turns the coin pill of the level-complete screen into one that counts up to the balance.
void AddCoinFlow(SceneObject& canvas, SceneObject& pill);
/// A card that appears when only a few lessons remain before the next difficulty.
void AddProgressionPanel(SceneObject& parent, const Theme::Place& place);
/// The dialog that pays the keys for a completed difficulty or chapter.
void AddChapterReward(Scene& scene);
/// The older end screen.
void BuildLevelEnd(Scene& scene);

}  // namespace tarnhill
