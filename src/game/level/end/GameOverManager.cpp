/*
 * Shows the result of the level just played and leads the player onward. OnStart first settles
 * between a promotion and an interstitial, then reads the win flag, which picks the panel, the
 * texts and the buttons. A loss outside free drive also counts towards completing the level for
 * the player, and that decides whether the next-level button appears. The buttons lead on to
 * another level, the menu or the rewards. The promotion panel switches the banner off while it is
 * up, and WispClose switches it back on.
 */
#include "game/level/end/GameOverManager.h"

#include <climits>

#include "engine/core/Calendar.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/localisation/LocaliseText.h"
#include "game/level/LevelSupport.h"
#include "game/level/end/EndScreenSteps.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/Experience.h"
#include "game/state/GameConstants.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr const char* kSource = "end_screen";

bool IsFreeDrive() { return *Qel::gameMode == GameMode::Open_World; }

void LogTap(const std::string& button) {
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"source", kSource}, {"button_name", button}});
}

void Relabel(Button& button, std::string words) {
    Text* label = button.Owner().GetInChildren<Text>(Search::All);
    if (!label) return;
    // A localiser left running could put its own text back over the new words.
    if (auto* localised = label->Sibling<Vantrel::LocaliseText>()) localised->SetEnabled(false);
    label->text = std::move(words);
}

void LogLoss() {
    // Clamped before the cast, since the clock may have been set back: -30 seconds becomes 0, and
    // a huge span stays within what an int holds.
    const int levelTime = static_cast<int>(Clamp((Calendar::Now() - Qel::levelStartTime).TotalSeconds(), 0, INT_MAX));
    QelFirebaseHelper::LogLastPlayed("end_level");
    QelFirebaseHelper::LogParameters("end_level",
                                     {{"closing_coin_balance", ScoreManager::GetCoinBalance()},
                                      {"end_reason", "lose"},
                                      {"coin_earned", *Qel::totallevelCoinsEarnedAfterAllBonus},
                                      {"closing_xp_balance", *Experience::xpLevelAnalytics},
                                      {"xp_earned", *Qel::XPEarned},
                                      {"coin_deducted", *Qel::totallevelCoinsDeducted},
                                      {"stars", *Qel::currentStarCount},
                                      {"level_time", levelTime},
                                      {"revive_video_watched", std::to_string(*Qel::reviveVideoWatched)},
                                      {"xp_coins_collected", *Qel::XPLevelBonus}},
                                     false);
}

/// Counts the loss. After enough of them, in whichever levels, this level is completed for the player, unpaid.
bool CompleteLevelAfterRetries() {
    const bool isDue = CountLossTowardsSkip();
    if (isDue) Vantrel::GameHelper::ProcessCurrentLevelComplete();
    // Saves after a loss that isn't due as well, so that the count is kept.
    Stored::Save();
    return isDue;
}

}  // namespace

void GameOverManager::OnCreate() {
    // The claim comes last in the condition, so the flag isn't used up by another mode or level.
    if (IsLessonMode() && Qel::CurrentLevelNumber() == 1 && ClaimOneTimeFlag("FTUE_end_level_1")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_end_level_1", "tap", "tap", false);
    }
}

void GameOverManager::OnStart() {
    Time::SetScale(1);
    ShowPromotionOrAdvert();
    const bool won = Qel::Level_win_lose;
    SetShown(WinPanel, won);
    SetShown(LosePanel, !won);
    // NextLevel leads to the menu in this case, hence the different label.
    if (Vantrel::GameHelper::IsCurrentLevelLastInWorld()) Relabel(*NextLevelButton, "NEXT");
    won ? ShowWin() : ShowLoss();
    QelFirebaseHelper::LogFireBaseEvent("screen", "level_end_screen", "level_end_screen", false);
}

void GameOverManager::ShowWin() {
    ShowButtons(true);
    // Stars 1 to 3 map to entries 0 to 2. A count of 0 would give -1 and is raised to 0, so it
    // shares the one-star message.
    const int index = Clamp(*Qel::currentStarCount - 1, 0, 2);
    WinStarText->text = WinStarMessages[index].FormatValue();
    WinMessageText->text = WinMessages[index].FormatValue();
}

void GameOverManager::ShowLoss() {
    LogLoss();
    // Free drive ends the condition early, so its losses don't count towards the skip. Elsewhere a
    // due skip gives the loss the same buttons as a win.
    ShowButtons(!IsFreeDrive() && CompleteLevelAfterRetries());
    // Must follow ShowButtons, which has just switched this button on.
    if (IsFreeDrive() && !*Qel::ChapterUnlocked(GameMode::Open_World)) ReplayLevelLoseButton->Owner().SetActive(false);

    // Later choices override earlier ones: the pedestrian caption beats the one for trains, which
    // beats the captions by mode.
    const Vantrel::LocalisableText* caption = IsFreeDrive() ? &FreeDriveLoseMessage : &LoseMessage;
    if (Qel::gameOverByTrains) caption = &TrainsLoseMessage;
    if (Qel::gameOverByPedestrian) caption = &PedestrainLoseMessage;
    LoseText->text = caption->FormatValue();
}

void GameOverManager::ShowButtons(bool mayGoOn) {
    NextLevelButton->Owner().SetActive(mayGoOn);
    ReplayLevelWin->Owner().SetActive(mayGoOn);
    ReplayLevelLoseButton->Owner().SetActive(!mayGoOn);
}

// Buttons ---------------------------------------------------------------------------------------------------------

void GameOverManager::Replay() {
    Qel::levelFromSource = Qel::Level_win_lose ? "replay_win" : "replay_lose";
    LogTap("replay");
    LevelDataManager::instance->RestartLevel();
}

void GameOverManager::NextLevel() {
    LogTap("next");
    // Going through OpenHome means that this tap is logged as both "next" and "home".
    if (Vantrel::GameHelper::IsCurrentLevelLastInWorld()) return OpenHome();
    Qel::levelFromSource = Qel::Level_win_lose ? "end_screen_win" : "end_screen_lose";
    LevelDataManager::instance->LoadNextLevel();
}

void GameOverManager::OpenLevelSelect() {
    // Set before the load, so that it is in place when the menu scene starts.
    Qel::MainMenuState = IsFreeDrive() ? MENUSTATE::FreeDrive_Menu : MENUSTATE::Tarnhill_Menu;
    Scenes::Load("Menu");
    LogTap("level_select");
    CheckForInterstitial();
}

void GameOverManager::OpenHome() {
    LogTap("home");
    Scenes::Load("Menu");
    CheckForInterstitial();
}

void GameOverManager::OpenFreeGifts() {
    // Offline the rewards don't open, but the tap is still logged.
    if (GameConstants::isNetConnected()) {
        Qel::rewardsystemClickedFrom = kSource;
        Qel::MainMenuState = MENUSTATE::Rewards;
        Scenes::Load("Rewards", LoadMode::Additive);
    }
    LogTap("freegift");
}

void GameOverManager::FeedbackButton() {
    if (!GameConstants::isNetConnected()) return;
    QelFirebaseHelper::LogFireBaseEvent("feedback", "source", kSource, false);
    SetShown(FeedbackPanel, true);
}

// Cross-promotion -------------------------------------------------------------------------------------------------

void GameOverManager::ShowPromotionOrAdvert() {
    SetShown(WispPanel, false);
    const int frequency = Qel::WispFrequency;
    // A frequency of 0 or less turns promotions off, and testing it first keeps the remainder from
    // dividing by zero. With a frequency of 3, counter 6 is a promotion's turn and counter 7 an
    // interstitial's.
    if (frequency <= 0 || Qel::GamePlayCounter % frequency != 0) return CheckForInterstitial();
    if (!LoadWisp()) return;
    SetShown(WispPanel, true);
    QelAdHelper::ToggleBanner(false);
    LogWisp("shown");
}

bool GameOverManager::LoadWisp() {
    const std::optional<EndScreenPromotion> promotion = TakeNextPromotion();
    if (!promotion) return false;
    // The fields are filled and the turn is used up even when the picture is null; the false
    // returned then keeps the panel hidden.
    wispRawImage->texture = promotion->picture;
    wispButtonText->text = "Download Now";
    wispClickURL = promotion->link;
    wispType = promotion->type;
    return wispRawImage->texture != nullptr;
}

void GameOverManager::OnFrame() {
    if (!Input::BackPressed() || !IsShown(WispPanel)) return;
    // Hidden here because WispClose doesn't do it; the check above then keeps a later press from
    // closing it twice.
    WispPanel->SetActive(false);
    WispClose();
}

void GameOverManager::Wisp() {
    if (!GameConstants::isNetConnected()) return;
    LogWisp("play_now");
    Device::OpenLink(wispClickURL);
}

void GameOverManager::WispClose() {
    QelAdHelper::ToggleBanner(true);
    QelAdHelper::interstitialTimer = 0;
    LogWisp("close");
}

void GameOverManager::LogWisp(const std::string& action) const {
    const std::string event = "wisp_endscreen";
    QelFirebaseHelper::LogParameters(event,
                                     {{"image_url", wispType},
                                      {"session", std::to_string(*Qel::SessionCounter)},
                                      {"days_since_install", std::to_string(DateMaster::DaysSinceInstall())}},
                                     false);
    QelFirebaseHelper::LogLastPlayed(event);
    QelFirebaseHelper::LogFireBaseEvent(event, "action", action, true);
}

}  // namespace tarnhill
