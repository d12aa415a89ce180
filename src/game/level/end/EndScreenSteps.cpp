/*
 * Picks what a level-end screen offers next: the cached promotion whose turn it is, and whether
 * enough losses have added up to let the player through. Both rest on counters that outlive the
 * call.
 */
#include "game/level/end/EndScreenSteps.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/services/promotion/PromotionCache.h"
#include "game/services/promotion/QelWispcaching.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr Setting<int> kNextWisp{"currentwispcount", 0, Flush::Later};
constexpr Setting<int> kWispCount{"wispCount", 0};

}  // namespace

std::optional<EndScreenPromotion> TakeNextPromotion() {
    if (!QelWispcaching::wispLoaded) return std::nullopt;
    // Wraps round: with three units, a stored 2 gives index 2 and stores 3, and the next call
    // starts at 0.
    const int index = kNextWisp < kWispCount ? *kNextWisp : 0;
    kNextWisp = index + 1;
    const PromotionCache unit = PromotionCache::LevelEndUnit(index);
    const std::optional<std::string> bytes = Files::Read(unit.file);
    return EndScreenPromotion{bytes ? Texture::FromImageBytes(*bytes) : nullptr, Stored::Read(unit.clickKey, ""),
                              Stored::Read(unit.campaignKey, "")};
}

bool CountLossTowardsSkip() {
    ++Qel::LostLevelCount;
    // A `DynamicRetryCount` of -1 turns the skip off, though losses still count.
    if (Qel::DynamicRetryCount == -1 || Qel::LostLevelCount < Qel::DynamicRetryCount) return false;
    Log::Debug("levelLoseCount {}", *Qel::LostLevelCount);
    Qel::LostLevelCount = -1;
    return true;
}

}  // namespace tarnhill
