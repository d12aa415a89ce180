#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

class Scene;

void BuildRewards(Scene& scene);
/// A mark on the corner of a button, for as long as a gift is waiting.
SceneObject& AddGiftMarker(SceneObject& button);
/// A gift box that opens the gift screen, over the time left to wait.
void AddGiftButton(SceneObject& parent, const Theme::Place& place);

}  // namespace tarnhill
