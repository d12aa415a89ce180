#include "game/services/promotion/DynamicAlsoPlay.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

PerLaunch<std::array<bool, PromotionCache::kAlsoPlaySlots>> DynamicAlsoPlayOld::AlsoPlay_Loaded;

void DynamicAlsoPlay::OnCreate() { ClaimInstance(alsoPlay, *this); }

void DynamicAlsoPlay::FetchAlsoPlay() {
    if (Device::IsReachable()) StartRoutine(FetchPromoData_alsoplay());
}

Routine DynamicAlsoPlay::FetchPromoData_alsoplay() {
    const Json list = Json::Parse(*QelGameConstants::More_games).value_or(Json());
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) {
        const Json& entry = PromotionCache::SlotOf(list, slot);
        const PromotionCache cache = PromotionCache::AlsoPlaySlot(slot);
        bool stored = false;
        if (cache.NeedsDownload(entry)) co_await cache.Download(entry, stored);
    }
}

void DynamicAlsoPlayOld::OnCreate() { ClaimInstance(alsoPlay, *this); }

void DynamicAlsoPlayOld::OnStart() {
    if (Device::IsReachable()) StartRoutine(FetchPromoData_alsoplay());
}

Routine DynamicAlsoPlayOld::FetchPromoData_alsoplay() {
    const auto request = Web::Get(QelGameConstants::dynamicDataLink());
    while (!request->IsDone()) co_await NextFrame();
    if (!request->Succeeded()) co_return Log::Warning("Error! Error!");

    const Json list = Json::Parse(request->Body()).value_or(Json())["result"]["more_games"];
    if (!list.IsObject()) co_return;
    for (int slot = 1; slot <= PromotionCache::kAlsoPlaySlots; ++slot) {
        const Json& entry = PromotionCache::SlotOf(list, slot);
        PromotionCache cache = PromotionCache::AlsoPlaySlot(slot);
        cache.campaignKey.clear();
        bool ready = true;
        if (cache.NeedsDownload(entry)) {
            co_await cache.Download(entry, ready);
            if (ready) {
                Log::Debug("{} Also Pay Image URL: {}", slot, entry["image_url"].AsString());
                Log::Debug("{} Also Pay Click URL : {}", slot, entry["click_url"].AsString());
            }
        }
        AlsoPlay_Loaded->at(slot - 1) = ready;
    }
}

}  // namespace tarnhill
