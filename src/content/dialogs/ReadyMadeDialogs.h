#pragma once

#include <string>

#include "framework/ui/demo/Demo.h"
#include "framework/ui/dialogs/GameOver.h"
#include "framework/ui/network/NetworkGameSetupInterfaceManager.h"

/// The framework's ready-made dialogs, each of which lives in its scene. The game has screens of its own for these.

namespace tarnhill::Dialogs {

/// With a presentation, it also has the slider for its speed.
Vantrel::Settings& AddSettingsDialog(Scene& scene, Vantrel::Demo* presentation = nullptr);
Vantrel::GameOver& AddGameOverDialog(Scene& scene, const std::string& continueScene);
/// The scene needs a `NetworkPlayManager` too.
Vantrel::NetworkGameSetupInterfaceManager& AddNetworkSetupDialog(Scene& scene);

}  // namespace tarnhill::Dialogs
