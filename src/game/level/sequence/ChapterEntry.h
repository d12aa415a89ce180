#pragma once

#include <functional>
#include <string>

namespace tarnhill {

/// Beyond the first few places of a chapter, playing needs a network. When the level with this number is refused
/// for want of one, this shows the dialog that says so.
bool PassesGraceGate(int levelNumber);
/// `onOk` runs when the player has confirmed it.
void ShowNoInternetDialog(std::function<void()> onOk = {});

/// Loads the loading screen, which goes on to the scene that `sceneFormat` names for this level.
void LoadThroughLoadingScreen(const std::string& sceneFormat, int levelNumber);

}  // namespace tarnhill
