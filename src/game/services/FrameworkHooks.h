#pragma once

namespace tarnhill {

/// Tells the framework what the game does about its pause window's buttons and its analytics events.
void InstallFrameworkHooks();

}  // namespace tarnhill
