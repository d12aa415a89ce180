/*
 * Gives the offers scene its thank-you pop-up, its ad count and its way out.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/state/Setting.h"

namespace tarnhill {

class Text;

/// The screen "Offers".
class EarnFreeStars : public Component {
public:
    // The setting object is constant; the count it changes is held elsewhere.
    static constexpr Setting<int> numOfAdsWatched{"numOfAdsWatched", 0};

    Ref<SceneObject> congratsPopUp;
    Ref<Text> starsText;

    void ShowThankYou(int stars);
    void CloseThankYouPopUp() { congratsPopUp->SetActive(false); }
    void ShowOffers();
    void ShowAd();
    void CloseOffers();

private:
    void OnFrame() override;
};

}  // namespace tarnhill
