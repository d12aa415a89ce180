#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "game/services/promotion/PromotionCache.h"

namespace tarnhill {

/// Keeps the six more-games slots up to date from the remote settings. Kept across scene loads.
class DynamicAlsoPlay : public Component {
public:
    static inline Ref<DynamicAlsoPlay> alsoPlay;

    void FetchAlsoPlay();

private:
    void OnCreate() override;
    Routine FetchPromoData_alsoplay();
};

/// The older way: it takes the slots from the init data when it starts, and keeps no campaigns.
class DynamicAlsoPlayOld : public Component {
public:
    static inline Ref<DynamicAlsoPlayOld> alsoPlay;
    /// Which slots are ready in this launch; slot 1 comes first.
    static PerLaunch<std::array<bool, PromotionCache::kAlsoPlaySlots>> AlsoPlay_Loaded;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine FetchPromoData_alsoplay();
};

}  // namespace tarnhill
