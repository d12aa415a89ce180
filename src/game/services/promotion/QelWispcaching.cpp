#include "game/services/promotion/QelWispcaching.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "game/services/promotion/PromotionCache.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

/// Bounds what a list from outside can make the game store.
constexpr int kMaxUnits = 32;

}  // namespace

PerLaunch<bool> QelWispcaching::wispLoaded;
PerLaunch<Lifetime> QelWispcaching::levelHold;

void QelWispcaching::HoldDuring(const Object& level) { levelHold = level.GetLifetime(); }

void QelWispcaching::OnCreate() {
    if (!ClaimInstance(wisp, *this)) return;
    Scenes::OnLoaded().Subscribe(this, [this](Scene&, LoadMode) {
        if (levelHold->IsAlive()) {
            StopRoutines();
        } else if (!wispLoaded) {
            CheckForWisp();
        }
    });
}

Routine QelWispcaching::FetchDynamicwisp() {
    const std::optional<Json> list = Json::Parse(*QelGameConstants::Ingame_multi_promo);
    if (!Device::IsReachable() || !list || !list->IsObject()) co_return;
    const int count = std::min(list->Count(), kMaxUnits);
    for (int index = 0; index < count; ++index) {
        const Json& unit = (*list)[std::to_string(index + 1)];
        const PromotionCache cache = PromotionCache::LevelEndUnit(index);
        bool ready = true;
        if (cache.NeedsDownload(unit)) {
            co_await cache.Download(unit, ready);
            if (ready) Stored::Write("wispCount", count);
        }
        if (ready) wispLoaded = true;
    }
}

}  // namespace tarnhill
