#pragma once

#include <optional>
#include <string>

#include "engine/render/Texture.h"

/// What the current and the older level-end screen have in common.
namespace tarnhill {

struct EndScreenPromotion {
    TexturePtr picture;  ///< Null when the cached file can't be read.
    std::string link;
    std::string type;
};

/// The cached promotions in turn; nothing while none is ready.
std::optional<EndScreenPromotion> TakeNextPromotion();

/// Counts a loss, in whichever level. True when there have been enough for the player to be let through, after which
/// the count starts again.
bool CountLossTowardsSkip();

}  // namespace tarnhill
