#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {

class Text;

/// The screen after a won level: stars, earnings, the offer to double the coins, and now and then a rating prompt.
/// Create it after the `InterimScreenXPManager`, whose figures it reports.
class InterimScreen : public Component {
public:
    static inline Ref<InterimScreen> instance;

    Ref<Text> captionText;
    std::array<Vantrel::LocalisableText, 3> StarCaptionText;  ///< For one, two and three stars.
    Ref<Text> CoinsEarnedText, BluePrintEarnedText;
    /// The caption of the coins before they have been doubled, and after.
    Ref<SceneObject> youveEarnedText, totalEarnedText;
    Ref<SceneObject> DoubleCoinPopUp, DoubleCoinCollectButton, DoubleCoinCollectedText;
    Ref<SceneObject> rateUsPanel;
    /// These may be absent.
    Ref<SceneObject> FeedBackPopUp, cheatButton, carCamera;

    Event<> CoinsEarnedUpdated;
    int DoubleCoinAmount = 0;
    int highestCarUnlockPrice = 0;  ///< Shown by the test overlay.

    int CoinsEarnedAmount() const { return coinsEarnedAmount; }
    void SetCoinsEarnedAmount(int coins);

    void ShowEndScreen();
    void Replay();
    void WatchVideoToDoubleCoin();
    void GiveDoubleCoins();
    void CollectFreeReward();
    void RateGame();
    void RateUsPopupLater();
    void CloseRateUsPopUp();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetStars_Coins();
    void LogLevelEnd() const;
    void InterimLeftPanelPopUps();
    static bool ShouldShowRateUsPopup();
    void ShowingRateUsPopup();

    int coinsEarnedAmount = 0;
};

}  // namespace tarnhill
