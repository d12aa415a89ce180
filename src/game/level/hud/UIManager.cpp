/*
 * Carries the HUD from its creation through starting, pausing and the revive offer to the way back
 * to the menus. OnCreate registers it in `ui` and subscribes it to adverts, cameras and steering
 * wheels; OnStart then hides the controls, which stay hidden until StartGame2 shows them. The time
 * scale is the state that these steps share: the first-time tutorial and the revive offer set it
 * to 0, StartGame2 and NoThanksOnRevive set it back to 1, and OnAppPause reads it to tell whether
 * play is running.
 */
#include "game/level/hud/UIManager.h"

#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/LevelManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/feedback/FeedbackScript.h"
#include "game/state/GameConstants.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

/// Two keys that differ in one letter's case; both are part of the saved state.
constexpr Setting<int> kHudSeen{"First Time", 0, Flush::Later};
constexpr Setting<int> kPlayStarted{"First time", 0, Flush::Later};

struct OlderTheme {
    GameConstants::Modes mode;
    const char* screen;
    int number;
};
constexpr OlderTheme kOlderThemes[] = {
    {GameConstants::Modes::Licence_test, "parking", 0}, {GameConstants::Modes::Parking_garage, "basement", 1},
    {GameConstants::Modes::City_test, "citytest", 3},   {GameConstants::Modes::Rain, "cityrain", 4},
    {GameConstants::Modes::Snow, "citysnow", 5},        {GameConstants::Modes::Road_Signs, "roadsigns", 6},
    {GameConstants::Modes::New_City1, "newcity1", 7},   {GameConstants::Modes::New_City2, "newcity2", 8},
    {GameConstants::Modes::New_City3, "newcity3", 9},   {GameConstants::Modes::Car_test, "cartest", 10},
};

bool IsFreeDrive() { return *QelGameConstants::gameMode == GameMode::Open_World; }

void PauseLevel() {
    if (Vantrel::LevelManager* level = Vantrel::LevelManager::Instance()) level->PauseLevel(true, 0);
}

}  // namespace

void UIManager::OnCreate() {
    ui = this;
    // A missed reward takes the same path as declining, so the level doesn't stay frozen behind
    // the offer.
    QelAdHelper::OnRewardMissed(VideoPurpose::Revive).Subscribe(this, [this] { CloseAd({}); });
    CarCameras::ControlsShown->Subscribe(this, [this](bool shown) { shown ? ShowOnScreenUI() : HideOnScreenUI(); });
    CarCameras::CarTypeShown->Subscribe(this, [this](const std::string& label) {
        if (carTypetext) carTypetext->text = label;
    });
    for (Steering* wheel : {LeftSteering.Get(), RightSteering.Get()}) {
        if (wheel) wheel->Grabbed.Subscribe(this, [this] { DismissTutorial(); });
    }
}

void UIManager::OnStart() {
    HideOnScreenUI();
    UpdateDrive();
    if (IsFreeDrive() && Scenes::Active().Name() == "roadsigns_night") ToggleUpperDipper();
    ++*GameConstants::gamesPlayed;
    kHudSeen = 1;
    HideNotificationPanel();
    UpdateDamage();
    StartBeltReminder();
}

void UIManager::OnFrame() {
    // Repeated each frame because other steps, such as InGameTutorialPanel, switch the banner on
    // while the overlay may be up.
    if (tutorialPanel() && tutorialPanel()->ActiveInHierarchy()) QelAdHelper::ToggleBanner(false);
}

// Starting --------------------------------------------------------------------------------------------------------

void UIManager::StartGame() {
    GamePlayManager& level = *GamePlayManager::gameManager;
    // The exchange returns the old flag, so the HUD scene is added on the first call only. `ui` is
    // cleared before this HUD is destroyed, so that callers find none until the new one registers
    // itself in OnCreate. Play is started below in either case.
    if (!std::exchange(level.addedNewHud, true)) {
        ui = nullptr;
        Scenes::Load(IsFreeDrive() ? "HUD free" : "HUD", LoadMode::Additive);
        Owner().Destroy();
    }
    if (CarCameras::instance) CarCameras::instance->isWaiting = false;
    StartGame2();
    if (!level.startupText.empty()) ShowNotificationPanel(level.startupText, true);
}

void UIManager::StartGame2() {
    // Undoes the freeze of ShowFirstTimeTutorial, without which driving would start in a town that
    // stands still.
    Time::SetScale(1);
    kPlayStarted = 1;
    ShowOnScreenUI();
    GamePlayManager::gameManager->timeToStartGame = WholeSecondsSinceLoad();
    GamePlayManager::gameManager->StartDriving();
}

void UIManager::ShowStartButton() { StartGame2(); }

void UIManager::ShowFirstTimeTutorial() { Time::SetScale(0); }

void UIManager::InGameTutorialPanel() {
    if (!seatBeltOn) ShowNotificationPanel("PLEASE FASTEN YOUR SEAT BELTS BEFORE DRIVING!", true);
    QelFirebaseHelper::LogFireBaseEvent("first_time_tutorial_screen");
    QelAdHelper::ToggleBanner(true);
}

void UIManager::WinLevel() { GamePlayManager::gameManager->WinTheGame(); }

// Pausing ---------------------------------------------------------------------------------------------------------

void UIManager::Pause() {
    // Lifts the accelerator before the pause, so that the car doesn't still hold it when play
    // resumes.
    if (VehicleControl* car = PlayerCar()) car->CarAccelForward(0);
    PauseLevel();
}

void UIManager::OnAppPause(bool paused) {
    // The order of these tests matters. During the revive video nothing may change, since WatchAd
    // holds the time at 0 itself. While a level loads, time is set running instead of paused.
    if (QelGameConstants::isWatchReviveVideo) return;
    if (Scenes::IsLoaded("Loading")) return Time::SetScale(1);
    const GamePlayManager* level = GamePlayManager::gameManager;
    // Pauses only a level that is being driven at normal speed. A scale of 0 means that something,
    // such as the revive offer, already holds it still, and no second pause is put on top.
    if (!paused || !level || !level->IsDriving() || Time::Scale() != 1) return;
    PauseLevel();
    Scenes::Unload("Settings");
}

// The revive offer ------------------------------------------------------------------------------------------------

void UIManager::ShowRevivePanel(bool show) {
    if (!revivePanel) return;
    // Goes through the full refusal, not a plain hide, so that time and controls come back before
    // the level is lost.
    if (!show || !QelAdHelper::IsRewardedVideoAvailable()) return NoThanksOnRevive();
    revivePanel->SetActive(true);
    Time::SetScale(0);
    HideOnScreenUI();
}

void UIManager::WatchAd() {
    // A second press during the video would count another advert and ask for another video.
    if (QelGameConstants::isWatchReviveVideo) return;
    // Leaving `REVIVE` ends the wait for the countdown. The town stands still until the video is over.
    GamePlayManager::gameManager->StartDriving();
    Time::SetScale(0);
    ++QelGameConstants::NoOFAdsWatched;
    UpdateDamage();
    QelAdHelper::ShowRewardedVideo(VideoPurpose::Revive);
}

// The one way out of the offer without a reward: a refusal, no video ready, or a video that gave
// nothing. Without a panel, time and controls are left alone, but the outcome is still logged and
// the level still ends as lost.
void UIManager::NoThanksOnRevive() {
    if (revivePanel) {
        Time::SetScale(1);
        ShowOnScreenUI();
        revivePanel->SetActive(false);
    }
    LogReviveOutcome("skip");
    GamePlayManager::gameManager->EndAsLost();
}

void UIManager::CloseAd(const std::string&) { NoThanksOnRevive(); }

// Leaving ---------------------------------------------------------------------------------------------------------

void UIManager::OpenSettings() { Scenes::Load("Settings", LoadMode::Additive); }

void UIManager::ShowOfferWall() { Scenes::Load("Offers", LoadMode::Additive); }

void UIManager::GotoModeSelect() {
    GameConstants::restartCount = 0;
    // The garage is added on top of scene 0, so it has to be loaded second.
    Scenes::Load(0);
    Scenes::Load("Garage", LoadMode::Additive);
}

void UIManager::ToGarage() {
    if (GameConstants* older = GameConstants::constants) {
        older->currentScene = GameConstants::Scenes::CAR_SELECT;
        // A mode that isn't in the table leaves `fromScreen` and `themeNumber` as they were. For
        // Rain they become "cityrain" and 4.
        for (const OlderTheme& theme : kOlderThemes) {
            if (theme.mode != older->currentMode) continue;
            GameConstants::fromScreen = theme.screen;
            GameConstants::themeNumber = theme.number;
        }
    }
    // Comes after the table so that free driving wins over the screen name of a matching mode; the
    // theme number from the table stays.
    if (IsFreeDrive()) GameConstants::fromScreen = "free";
    if (GameConstants::ShowNewxCarBlip) {
        GameConstants::comingFromCarUnlockPopUp = true;
        GameConstants::carCounterOverride = 0;
    }
    Scenes::Load("Loading", LoadMode::Additive);
    // The short delay lets the loading scene be put up before scene 0 is asked for.
    After(0.01f, [] { Scenes::Load(0); });
}

void UIManager::ShowFeedbackPanel() { GameConstants::isNetConnected(); }

void UIManager::HideFeedbackPanel() {
    if (FeedbackScript::feedbackScript) FeedbackScript::feedbackScript->feedbackText->SetText({});
}

Sprite UIManager::GetSpriteFromResources(std::string_view name) {
    const TexturePtr picture = Resources::Load<Texture>(name);
    // A name with no picture gives an empty sprite, not an error.
    if (!picture) return {};
    Sprite sprite(picture);
    sprite.pixelsPerUnit = 100;
    return sprite;
}

}  // namespace tarnhill
