#pragma once

namespace tarnhill {

/// Registers "StarSpawn" and "Offers".
void RegisterFreeDriveScenes();

}  // namespace tarnhill
