/*
 * Fills in the result screen, reports the finished level and decides whether the rating prompt is
 * due. OnCreate wires two events that the rest relies on: a change of the coin amount rewrites its
 * text, and a rewarded video leads to GiveDoubleCoins. OnStart then clears the bonus counters,
 * sets the coins and logs the level, in that order. The methods behind the buttons either lead to
 * another scene or change the coins and panels in place.
 */
#include "game/menus/interim/InterimScreen.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSupport.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/interim/InterimScreenXPManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

// Once true, it shortens the wait between prompts and also switches ShowingRateUsPopup to its
// stricter rules.
constexpr Setting<bool> kSeenRatePrompt{"SeenRateAppPopUp", false};

/// The wins between two rating prompts.
int GetWinCounter() { return kSeenRatePrompt ? 1 : 3; }

void LogWayOn(const char* tap) {
    QelFirebaseHelper::LogParameters("interim_and_win_screen_action",
                                     {{"chapter_name", ChapterName(Qel::gameMode)},
                                      {"current_level_played", Qel::CurrentLevelNumber()},
                                      {"tap", tap}});
}

}  // namespace

void InterimScreen::OnCreate() {
    instance = this;
    // Subscribed at creation, so the first amount, set in OnStart, already reaches the text.
    CoinsEarnedUpdated.Subscribe(this, [this] { CoinsEarnedText->text = std::to_string(coinsEarnedAmount); });
    QelAdHelper::OnReward(VideoPurpose::InterimDoubleCoin).Subscribe(this, [this] { GiveDoubleCoins(); });
}

void InterimScreen::OnStart() {
    SetShown(cheatButton, false);
    youveEarnedText->SetActive(true);
    totalEarnedText->SetActive(false);
    // Cleared before anything is shown, so that a bonus from an earlier win is not carried into
    // this one.
    Qel::interimDoubleCoinsEarned = 0;
    Qel::rewardSystemCoinsEarned = 0;
    SetStars_Coins();
    // Has to follow SetStars_Coins, which sets the amount that is logged as coin_earned.
    LogLevelEnd();
    InterimLeftPanelPopUps();
    if (!ShouldShowRateUsPopup()) return;
    QelFirebaseHelper::LogFireBaseEvent("rate_us", "action", "shown", false);
    ShowingRateUsPopup();
}

void InterimScreen::OnFrame() {
    // Back takes the same way out as closing the prompt, so the banner returns as well. With the
    // prompt hidden, the key does nothing here.
    if (Input::BackPressed() && rateUsPanel->ActiveInHierarchy()) CloseRateUsPopUp();
}

void InterimScreen::SetCoinsEarnedAmount(int coins) {
    coinsEarnedAmount = coins;
    Qel::totallevelCoinsEarnedAfterAllBonus = coins;
    // Raised last, since the subscriber reads the amount from the field and gets no argument.
    CoinsEarnedUpdated.Raise();
}

void InterimScreen::SetStars_Coins() {
    const int stars = Qel::currentStarCount;
    // The captions start at index 0 for one star, so 2 stars read entry 1. A count outside 1 to 3
    // leaves the caption as it was and is only logged.
    if (stars >= 1 && stars <= std::ssize(StarCaptionText)) {
        captionText->text = StarCaptionText[stars - 1].FormatValue();
    } else {
        Log::Error("Try Catch Exception --> there is no caption for {} stars", stars);
    }
    SetCoinsEarnedAmount(Qel::totallevelCoinsEarnedMultiplied());
    // Padded to two digits: 7 is shown as 07.
    BluePrintEarnedText->text = fmt::format("{:02}", *Qel::BluePrintsEarned);
    // Worked out once, from the coins before doubling. GiveDoubleCoins later adds this same figure
    // to the text, the balance and the totals, so they agree.
    DoubleCoinAmount = Qel::GetDoubleCoinAmount(Qel::totallevelCoinsEarnedMultiplied());
}

void InterimScreen::LogLevelEnd() const {
    QelFirebaseHelper::LogParameters("interim_and_win_screen", {{"chapter_name", ChapterName(Qel::gameModePlayed)},
                                                                {"current_level_played", *Qel::LastPlayedLevelNo}});
    // The cast drops the fraction, so 83.9 seconds are logged as 83.
    const auto levelSeconds = static_cast<std::int64_t>((Calendar::Now() - *Qel::levelStartTime).TotalSeconds());
    QelFirebaseHelper::LogLastPlayed("end_level");
    QelFirebaseHelper::LogParameters("end_level",
                                     {{"closing_coin_balance", ScoreManager::GetCoinBalance()},
                                      {"end_reason", "win"},
                                      {"coin_earned", coinsEarnedAmount},
                                      {"closing_xp_balance", *InterimScreenXPManager::xpLevelAnalytics},
                                      {"xp_earned", *Qel::XPEarned},
                                      {"coin_deducted", *Qel::totallevelCoinsDeducted},
                                      {"stars", *Qel::currentStarCount},
                                      {"level_time", levelSeconds},
                                      {"revive_video_watched", std::to_string(*Qel::reviveVideoWatched)},
                                      {"xp_coins_collected", *Qel::XPLevelBonus}},
                                     false);
}

void InterimScreen::InterimLeftPanelPopUps() {
    DoubleCoinPopUp->SetActive(true);
    QelFirebaseHelper::LogLastPlayed("interim_screen_upsell_popup_right");
    QelFirebaseHelper::LogParameters("interim_screen_upsell_popup_right",
                                     {{"interim_popup_shown_right", "double_coins_video"}, {"action", "shown"}});
}

// Counts this win as well as testing it, so it must be called once per win. Before the first
// prompt the limit is 3: wins one and two return false, the third returns true and sets the count
// back to 0. Afterwards the limit is 1 and each win passes, which leaves the choice to
// ShowingRateUsPopup.
bool InterimScreen::ShouldShowRateUsPopup() {
    ++Qel::RateUsGameWinCounter;
    if (Qel::RateUsGameWinCounter < GetWinCounter()) return false;
    Qel::RateUsGameWinCounter = 0;
    return true;
}

void InterimScreen::ShowingRateUsPopup() {
    // The first prompt skips these tests. A later one needs a day count of 1, no earlier showing
    // under this rule and no rating given.
    if (kSeenRatePrompt) {
        // The cast drops any fraction, so 1.6 counts as 1 and 2.0 does not. Without a DateMaster
        // the answer is no.
        const bool isNextDay = DateMaster::instance && static_cast<int>(DateMaster::instance->ConsecutiveDays()) == 1;
        if (!isNextDay || Qel::RateUs_3_StarPopupShownDay_2 || Qel::RateUsDone) return;
        Qel::RateUs_3_StarPopupShownDay_2 = true;
    }
    kSeenRatePrompt = true;
    // The banner is hidden while the prompt is up; CloseRateUsPopUp brings it back.
    QelAdHelper::ToggleBanner(false);
    rateUsPanel->SetActive(true);
}

void InterimScreen::RateGame() {
    rateUsPanel->SetActive(false);
    // Offline, the prompt closes without setting RateUsDone, so the player does not count as
    // having rated.
    if (!Device::IsReachable()) return;
    Qel::RateUsDone = true;
    Device::OpenLink(Qel::RateUsLink());
}

void InterimScreen::CloseRateUsPopUp() {
    rateUsPanel->SetActive(false);
    QelAdHelper::ToggleBanner(true);
}

void InterimScreen::RateUsPopupLater() {
    // Closes the prompt first, so the feedback panel does not open on top of it.
    CloseRateUsPopUp();
    SetShown(FeedBackPopUp, true);
}

void InterimScreen::ShowEndScreen() {
    LogWayOn("next");
    Scenes::Load("GameOver");
}

void InterimScreen::Replay() {
    // The source and the replay marks are written before RestartLevel, so they are in place when
    // the level starts again.
    Qel::levelFromSource = "replay_interim";
    Qel::isReplay = true;
    Qel::replayComingFrom = "Interim Screen";
    LogWayOn("replay");
    CheckForInterstitial();
    LevelDataManager::instance->RestartLevel();
}

// Only asks for the video. The coins come through the OnReward subscription made in OnCreate, so a
// video that brings no reward changes nothing.
void InterimScreen::WatchVideoToDoubleCoin() {
    Log::Debug("watch video to double coins");
    QelAdHelper::ShowRewardedVideo(VideoPurpose::InterimDoubleCoin);
}

void InterimScreen::GiveDoubleCoins() {
    Qel::interimDoubleCoinsEarned = DoubleCoinAmount;
    // The button goes away with the first reward, so this screen does not offer the doubling
    // again.
    DoubleCoinCollectButton->SetActive(false);
    DoubleCoinCollectedText->SetActive(true);
    youveEarnedText->SetActive(false);
    totalEarnedText->SetActive(true);
    // The text shows the sum but the balance gets only the extra part, as the level's own coins
    // are in it already. With 120 earned and 120 extra, the text goes to 240 and the balance rises
    // by 120.
    SetCoinsEarnedAmount(coinsEarnedAmount + DoubleCoinAmount);
    ScoreManager::UpdateCoinBalance(DoubleCoinAmount);
    Qel::CoinsEarned += DoubleCoinAmount;
    QelFirebaseHelper::LogLastPlayed("rewarded");
    QelFirebaseHelper::LogParameters(
        "rewarded", {{"coins", std::to_string(DoubleCoinAmount)}, {"source", "interimscreen_doubleit_video"}});
}

void InterimScreen::CollectFreeReward() {
    // Leaves before any state is written, so an offline tap does not change which section the home
    // menu opens on.
    if (!Device::IsReachable()) return ShowNoInternetAlert();
    Qel::rewardsystemClickedFrom = "interim_screen";
    Qel::MainMenuState = MENUSTATE::Rewards;
    Scenes::Load("Rewards", LoadMode::Additive);
}

}  // namespace tarnhill
