#pragma once

namespace tarnhill {

/// Registers "Rewards", the free-gift screen, and the older end screen "LevelEnd".
void RegisterOffers();

}  // namespace tarnhill
