#pragma once

namespace tarnhill {

/// Registers "Settings", and "Pause", which follows it in a level.
void RegisterSettings();

}  // namespace tarnhill
