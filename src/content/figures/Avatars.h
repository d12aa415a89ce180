#pragma once

namespace tarnhill {

/// Registers each avatar, under its catalogue name, as the model that the menus show. Its animator stands idle and
/// waves between the triggers "animate" and "idle".
void RegisterAvatars();

}  // namespace tarnhill
