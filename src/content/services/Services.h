#pragma once

namespace tarnhill {

/// Registers "MoreGames_Menu" and gives the service stand-ins their screens.
void RegisterServices();

}  // namespace tarnhill
