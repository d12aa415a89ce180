#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/menus/navigation/BackButton.h"

namespace tarnhill {

class Button;
class CoinShower;
class Image;
class Text;

/// One gift box, on a button.
class RewardBox : public Component {
public:
    Ref<Button> BoxButton;
    Ref<Image> BoxImage;
    int coins = 0;
    int index = 0;  ///< Its place in the screen's list.

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Runs the scene "Rewards": a row of boxes of which the player may open one in each interval.
class RewardInterface : public Component {
public:
    static inline Ref<RewardInterface> instance;

    Ref<SceneObject> Title;               ///< Shown while a gift is available.
    Ref<SceneObject> TimeRemainingPanel;  ///< Shown while none is.
    Ref<Text> TimerText;
    Ref<SceneObject> CollectNowButton, DoubleItButton;
    Ref<SceneObject> BoxesPanel;
    Ref<CoinShower> CoinAnimation;
    Ref<SceneObject> RewardScreenPanel, CoinsWonPanel;
    Ref<Image> BoxWon;
    Ref<Text> CoinsWon, CoinsWonCaptionText;
    Vantrel::LocalisableText YouWonCoinsText, TotalCoinsWonText;
    Ref<Text> TotalCoinsDisplay;     ///< The balance, counted up after a win.
    int TotalRewardCoinsEarned = 0;  ///< Since the last box was opened.
    std::vector<Ref<RewardBox>> Rboxes;

    /// That of the level just played; 1 from the home menu and in free drive.
    static float giftMultiplier();
    /// A random step of the count-up, at least 1.
    static int CoinIncrementStep();
    /// Whether the video that skips the wait may be offered.
    static bool isRewardsUnlockablebyVideo();
    static void SetIsRewardsUnlockablebyVideo(bool offered);
    static bool IsRewardAvailable();
    /// Whether the screen lies over one of those that follow a level.
    static bool IsOverEndScreen();

    /// Shuffles and shows the boxes.
    void ShowRewardScreen();
    void RewardBoxOpened(int coins, int boxNumber);
    /// Credits the coins too.
    void UpdateCoinsWonPanel(int coinsWon);
    void WatchVideoToResetRewardTimer();
    void WatchVideoToDoubleCoins();
    void GiveDoubleCoins();
    void CloseCoinsWonPanel() { ShowRewardScreen(); }
    void Goback();
    void CloseRewardInterface();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    Routine AwaitClock();
    void ShuffleBoxes();
    Routine CountUp(int coinsWon);

    int _coinsWon = 0;  ///< Of the last box, after the multiplier.
    Timer countUp, closing;
};

/// The gift screen's back action.
class RewardBackButtonFunction : public BackButtonFunction {
public:
    void GoBack() override;
};

}  // namespace tarnhill
