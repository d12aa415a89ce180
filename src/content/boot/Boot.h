#pragma once

namespace tarnhill {

/// Registers "Boot", with which the game starts, "MainScene", which brings up the long-lived services, and the game
/// items and tables that those read. Call it before any other scene is registered.
void RegisterBoot();

}  // namespace tarnhill
