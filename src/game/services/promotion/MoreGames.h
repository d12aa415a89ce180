#pragma once

#include <array>

#include "framework/ui/buttons/OnButtonClick.h"
#include "game/services/promotion/PromotionCache.h"

namespace tarnhill {

class RawImage;

/// The more-games screen: shows the cached slots and opens their store pages.
class MoreGamesManager : public Component {
public:
    using Tiles = std::array<Ref<RawImage>, PromotionCache::kAlsoPlaySlots>;

    /// Slot 1 comes first. A view keeps its own picture while its slot has none.
    Tiles alsoPlayImg;

    /// A tap on a slot, from 1.
    void promoClick(int slot);

    static void ShowCachedPictures(const Tiles& tiles);
    /// Offline it alerts the player and gives false.
    static bool OpenStorePage(int slot);

private:
    void OnStart() override;
};

/// Opens the home menu on its more-games section.
class OnButtonClickMoreGames : public Vantrel::OnButtonClick {
public:
    void OnClick() override;
};

class OnButtonClickPrivacyPolicy : public Vantrel::OnButtonClick {
public:
    void OnClick() override;
};

}  // namespace tarnhill
