#pragma once

namespace tarnhill {

/// Registers the older chapter, level-select and level-end screens, for development mode.
///
/// Two of them share their names, "LevelSelect" and "GameOver", with current screens. They take those names over
/// from when any older screen opens until the title or the home menu does.
void RegisterOlderScreens();

/// Lets the older screens take over their shared names now.
void EnterOlderFlow();

}  // namespace tarnhill
