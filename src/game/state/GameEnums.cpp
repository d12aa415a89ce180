/*
 * Forms analytics names from enum members: `Open_World` gives "open_world".
 */
#include "game/state/GameEnums.h"

#include "engine/core/Strings.h"

namespace tarnhill {

std::string ChapterName(GameMode mode) { return ToLower(NameOf(mode)); }

}  // namespace tarnhill
