#pragma once

namespace tarnhill {

/// Tells the framework what the game does about its pause window's buttons, the back key and analytics events.
void InstallFrameworkHooks();

}  // namespace tarnhill
