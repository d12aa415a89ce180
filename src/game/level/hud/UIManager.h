#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "framework/ui/localisation/LocalisableText.h"

namespace tarnhill {

class Button;
class Image;
class Steering;
class Text;

/// The HUD of a level: everything the game tells the player, the driving controls, and the revive offer. The
/// bodies are split the same way: `HudReporting.cpp`, `HudControls.cpp`, and the rest.
class UIManager : public Component {
public:
    /// Absent until the start pages have ended, so callers test it.
    static inline Ref<UIManager> ui;

    // Reporting -------------------------------------------------------------------------------------------------
    // Each panel shows one message and keeps at most one waiting. Showing one panel hides the other.

    Ref<SceneObject> leftBlinkersNotification, rightBlinkersNotification;
    Ref<SceneObject> notificationPanel;
    Ref<Text> notificationTextCenter;
    Ref<SceneObject> rewardPenaltyNotification;
    Ref<Image> rewardPenaltyNotificationImage;
    Ref<Text> rewardText, coinsRewardText;
    Sprite rewardSprite, penaltySprite;
    Color rewardTextColor = kWhite, penaltyTextColor = kWhite;
    Ref<Image> DamageFill;
    Vantrel::LocalisableText SeatBeltIndicatorText{false, "PLEASE PUT ON YOUR SEATBELTS!!"};
    Vantrel::LocalisableText SeatBeltNotificationText{false, "PLEASE FASTEN YOUR SEAT BELTS BEFORE DRIVING!"};
    Vantrel::LocalisableText WatchOutIndicatorText{false, "WATCH OUT! THAT CAUSES DAMAGE TO THE VEHICLE."};
    Vantrel::LocalisableText OneMoreCrashNotificationText{false, "ONE MORE CRASH AND WE'LL HAVE TO START OVER!"};
    Vantrel::LocalisableText CoinsAdded{false, "Coins Added"};
    /// Raised for what is put on screen, not for what waits: the message; the amount and the reason.
    Event<const std::string&> NotificationShown;
    Event<int, const std::string&> BannerShown;
    /// Raised when the time of a message or banner is up and nothing has taken its place. The scene then removes it.
    Event<> NotificationEnded;
    Event<> BannerEnded;

    /// The instructor's words, in the stored mood. Normal messages wait for an important one to end.
    void ShowNotificationPanel(const std::string& message, bool isImportant);
    void HideNotificationPanel();
    /// A negative `reward` is a penalty, shown without its amount. Moves no coins and counts no rule.
    void ShowRewardPenaltyNotification(int reward, const std::string& reason, bool isImportant);
    void HideReward();
    /// Redraws the health bar.
    void UpdateDamage();
    void ShowBlinkersNotification();
    void HideBlinkersNotification();
    SceneObject* blinkersNotificationPanel() const;

    // Controls --------------------------------------------------------------------------------------------------
    // Most exist once for each driving side; the getters give the one in use.

    Ref<SceneObject> onScreenUIPanel;  ///< All driving controls.
    Ref<SceneObject> LHPanel, RHPanel;
    Ref<Button> LeftBrakeButton, RightBrakeButton;
    Ref<Steering> LeftSteering, RightSteering;
    Ref<Button> LeftSeatBeltButton, RightSeatBeltButton;
    Ref<SceneObject> LeftSeatBeltSelectedButton, RightSeatBeltSelectedButton;
    Ref<SceneObject> LeftManualButton, RightManualButton;
    Ref<SceneObject> touchButtonsLeft, touchButtonsRight;
    Ref<SceneObject> LeftTiltPanel, RightTiltPanel;
    Ref<SceneObject> LeftControlPanel, RightControlPanel;
    Ref<SceneObject> LeftTutorialPanel, RightTutorialPanel;
    Ref<SceneObject> LHgearOn, RHgearOn, LHgearReverse, RHgearReverse;
    Sprite seatBeltOffSpriteBlink, seatBeltOnSpriteBlink, seatBeltOffSprite, seatBeltOnSprite;
    Ref<Button> engineButton;
    Sprite engineStartedSprite, engineStoppedSprite;
    Ref<Image> headlightButtonImage;
    Sprite headlightOff, headlightUpper, headlightDipper;
    Ref<Text> speedText, carTypetext;

    bool engineStarted = false;
    bool seatBeltOn = false;
    bool seatBeltRewarded = false;  ///< The belt has been rewarded or penalised in this level.
    bool headlightsOn = false;
    int currentGear = 0;  ///< 0 drive, 1 reverse.

    Button* brakeButton() const;
    Steering* steering() const;
    Button* seatBeltButton() const;
    SceneObject* seatBeltSelectedButton() const;
    SceneObject* manualGearButton() const;
    SceneObject* touchButtons() const;
    SceneObject* TiltPanel() const;
    SceneObject* ControlPanel() const;
    SceneObject* tutorialPanel() const;

    /// Pressed with a positive value, released with 0.
    void Accelerator(float value);
    /// Pressed with a negative value, released with 0.
    void Brake(float value);
    /// For when the game, not the player, lets go: that starts no engine and breaks no rule.
    void ReleasePedals();
    void StartEngine();
    void SeatBelt();
    void StopBlinkerOfSeatBelt();
    /// Applies the stored layout, control type and gearbox.
    void UpdateDrive();
    void Turn(float amount);
    void TurnLeftButton(float value);
    void TurnRightButton(float value);
    void SwitchGear();
    void ToggleHeadlights();
    void ToggleUpperDipper();
    /// 0 main beam, 1 dipped, 2 off.
    void UpdateHeadlightButton(int state);
    void BlinkHeadlightsButton();
    void StopHeadlightBlink();
    void Honk();
    void BackCam();
    void NormalCam();
    void UpdateSpeed(float speed);
    void ShowOnScreenUI();
    void HideOnScreenUI();
    /// Hides the first-drive overlay, if it is up.
    void DismissTutorial();

    // Starting and leaving --------------------------------------------------------------------------------------

    /// The start button of a HUD placed in the level scene: hands over to the HUD scene and starts play.
    void StartGame();
    void StartGame2();
    void ShowStartButton();
    void ShowFirstTimeTutorial();
    void InGameTutorialPanel();
    void WinLevel();
    void Pause();
    void OpenSettings();
    void ShowOfferWall();
    void GotoModeSelect();
    void ToGarage();
    void ShowFeedbackPanel();
    void HideFeedbackPanel();
    void HideFeedbackPanelLater() { HideFeedbackPanel(); }
    static Sprite GetSpriteFromResources(std::string_view name);

    // Revive ----------------------------------------------------------------------------------------------------

    Ref<SceneObject> revivePanel;

    /// With false, or with no video ready, the level ends as if the offer had been declined.
    void ShowRevivePanel(bool show);
    void WatchAd();
    void NoThanksOnRevive();
    /// The revive video was closed, or didn't start, without a reward.
    void CloseAd(const std::string& text);

    // Places for the scene to add a flourish; they have no effect of their own.
    void ShowGoodText() {}
    void HideGoodText() {}
    void UpdateStars(int /*stars*/ = 0) {}
    void Next() {}
    void skipIntro() {}
    void MoreGames() {}

private:
    struct Banner {
        int reward;
        std::string reason;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void DisplayNotification(const std::string& message, int seconds);
    void DisplayBanner(const Banner& banner);
    void MarkEngineStarted();
    void JudgeSeatBelt(bool isAccelerator, bool isPressed);
    void PayReward(int coins, const std::string& reason);
    void ShowBeltState();
    void StartBeltReminder();
    Routine BlinkSeatBelt();

    bool isShowingImportantNotifiacation = false;
    std::string pendingNotification;
    bool isShowingImportantRewardNotification = false;
    std::optional<Banner> pendingReward;
    Timer notificationEnd, bannerEnd, beltBlinking, beltBlinkingEnd;
};

}  // namespace tarnhill
