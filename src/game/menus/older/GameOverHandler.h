#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "game/menus/older/OlderScreen.h"

namespace tarnhill {

class RawImage;

/// The older level-end screen. It shows the result; where its buttons lead is mostly left to the scene.
class GameOverHandler : public OlderScreen {
public:
    static inline Ref<GameOverHandler> inst;

    Ref<Text> LevelStatusText, coinsEarnedText, bonusEarnedText, rewardText, gracePlayMsg;
    Ref<RawImage> wispRawImage;
    std::string wispClickURL;
    Ref<Image> CarOnGarageBtn;
    std::array<Ref<SceneObject>, 3> star;
    Sprite StarON, StarOff;
    Ref<SceneObject> nextButton, RateUSButton, giftButton, damagedText, coinsMultiplierButton, freeDriveButtonsPanel;
    Ref<SceneObject> FeedbackPanel, RateUsPanel, FreeDrivePopUp;
    std::vector<Ref<SceneObject>> objectsToHideForFreeDrive;
    /// Raised by `OpenNextLevel`, for the scene to load the level.
    Event<> onNextLevel;

    int score = 0;     ///< The balance shown while it counts up.
    int duration = 3;  ///< Of the count, in seconds.
    bool coinsUpdated = false;

    void Replay();
    void OpenNextLevel();
    void OpenLevelSelect();
    void OpenChapterSelect() { OpenLevelSelect(); }
    /// Ignores a tap in the screen's first second.
    void Garage();

    void RateUs();
    void RateUsNow();
    void RateUsLater() { Hide(RateUsPanel); }
    void FeedbackButton();
    void Wisp();
    void DriveNowFreeDrive();
    void LaterFreeDrive() { Hide(FreeDrivePopUp); }

    static std::string GetDuration();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine CountTo(int target);
    void LoadWisp();
    void ShowModeButtons();
    void ShowWin();
    void ShowLoss();
    void ShowStars(bool won);
    void SetCaption(std::string caption, Vec2 position);
    void AllowNext(bool allowed);
};

}  // namespace tarnhill
