#pragma once

namespace tarnhill {

/// Carries out the loads and unloads asked for so far; those that they cause wait for the next frame.
/// Internal to the engine.
void RunSceneRequests();

}  // namespace tarnhill
