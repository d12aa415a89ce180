/*
 * Runs the gift screen from shuffling the boxes to paying the win and leaving. Once the reward
 * system's clock is ready, ShowRewardScreen offers the boxes or a countdown. An opened box goes
 * through RewardBoxOpened to UpdateCoinsWonPanel, which pays; a video for doubling pays the same
 * sum through it again. Whether the win panel is active decides if a box may still be opened and
 * where going back leads. The clock belongs to RewardSystem, and QelGameConstants carries what
 * other screens share, such as where the gifts were opened from.
 */
#include "game/gifts/RewardInterface.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/gifts/CoinShower.h"
#include "game/gifts/RewardSystem.h"
#include "game/level/sequence/ChapterEntry.h"
#include "game/menus/home/MenuBottomToggle.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {

namespace {

using Qel = QelGameConstants;

constexpr Setting<bool> kSkipOffered{"isRewardsUnlockablebyVideo", true};
constexpr float kDoubledWinSeconds = 5;

/// The values in the boxes, which each showing shuffles in place.
std::vector<int>& RewardCoins() { return *Qel::Rewards; }

/// Calls `swap(i, j)` for the exchanges of a fair shuffle.
void Shuffle(int count, const std::function<void(int, int)>& swap) {
    // Each place draws from itself and those after it, for 3 items from 0-2, 1-2 and 2. Drawing
    // from all places each time would favour some orders.
    for (int i = 0; i < count; ++i) swap(i, Random().Range(i, count));
}

void ReturnToLessons() {
    Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    Scenes::Load("Menu");
}

void ReportNoNetwork() {
    // The home menu has just said the same, in a dialog that leads nowhere.
    if (Vantrel::DialogInstance* earlier = Vantrel::DialogManager::Instance()->Topmost()) earlier->DoneCancel();
    ShowNoInternetDialog(ReturnToLessons);
}

}  // namespace

void RewardBox::OnCreate() { BoxButton = Owner().Require<Button>(); }

void RewardBox::OnStart() {
    // The coins and the index are read at the tap, because each showing deals them out anew.
    BoxButton->onClick.Subscribe(this, [this] { RewardInterface::instance->RewardBoxOpened(coins, index); });
}

// Queries ---------------------------------------------------------------------------------------------------------

float RewardInterface::giftMultiplier() {
    // In these two cases no level's row is looked up, and a box pays its plain value.
    if (*Qel::rewardsystemClickedFrom == "home_screen" || *Qel::gameMode == GameMode::Open_World) return 1;
    return LevelTable::Row(Qel::gameMode, Qel::CurrentLevelNumber()).giftMultiplier;
}

int RewardInterface::CoinIncrementStep() {
    if (RewardCoins().empty()) return 1;
    const auto [least, most] = std::ranges::minmax(RewardCoins());
    // Values from 200 to 100000 give a step of 2 to 9. Small values divide to 0, and without the
    // floor of 1 the count would stand still.
    return std::max(1, Random().Range(least / 100, most / 10000));
}

bool RewardInterface::isRewardsUnlockablebyVideo() {
    // Stores the default at the first query, so the setting exists from then on.
    if (!kSkipOffered.Exists()) kSkipOffered = true;
    return kSkipOffered;
}

void RewardInterface::SetIsRewardsUnlockablebyVideo(bool offered) { kSkipOffered = offered; }

bool RewardInterface::IsRewardAvailable() { return RewardSystem::instance->IsGiftWaiting(); }

bool RewardInterface::IsOverEndScreen() {
    return *Qel::CurrentScene == "GameOver" || *Qel::CurrentScene == "InterimScreen";
}

// Life cycle ------------------------------------------------------------------------------------------------------

void RewardInterface::OnCreate() {
    instance = this;
    for (RewardBox* box : BoxesPanel->GetAllInChildren<RewardBox>()) Rboxes.push_back(box);
    // The gift timer has already recorded the skip.
    QelAdHelper::OnReward(VideoPurpose::RewardScreen).Subscribe(this, [this] { ShowRewardScreen(); });
    QelAdHelper::OnReward(VideoPurpose::RewardDoubleCoin).Subscribe(this, [this] { GiveDoubleCoins(); });
    if (!Device::IsReachable()) ReportNoNetwork();
}

void RewardInterface::OnEnable() {
    MenuBottomToggle::ShowBars(false);
    QelAdHelper::ToggleBanner(false);
}

void RewardInterface::OnStart() {
    QelAdHelper::ToggleBanner(false);
    Qel::RewardsOpen = true;
    TotalCoinsDisplay->text = std::to_string(ScoreManager::GetCoinBalance());
    StartRoutine(AwaitClock());
}

Routine RewardInterface::AwaitClock() {
    // The reference is held across frames, so the reward system has to outlive this wait.
    RewardSystem& timer = *RewardSystem::instance;
    // The network may have come since the timer gave up.
    if (!timer.isInitialized && timer.isErrorConnect) timer.StartRoutine(timer.InitializeDate());
    while (!timer.isInitialized) co_await NextFrame();
    ShowRewardScreen();
}

// The back key is left to the back-key service alone: forwarding it here as well would run the back action twice for
// one press, closing the win panel and the screen together.
void RewardInterface::OnFrame() {
    if (!TimeRemainingPanel->ActiveInHierarchy()) return;
    const TimeSpan remaining = RewardSystem::instance->GetRemainingTime();
    // When the wait runs out with the screen open, the screen is laid out anew, so that the boxes
    // can open without leaving it.
    if (remaining <= TimeSpan{}) ShowRewardScreen();
    TimerText->text = FormatCountdown(remaining);
}

void RewardInterface::OnDisable() {
    MenuBottomToggle::ShowBars(true);
    if (IsOverEndScreen()) QelAdHelper::ToggleBanner(true);
}

// Choosing --------------------------------------------------------------------------------------------------------

void RewardInterface::ShowRewardScreen() {
    // A doubled win closes by itself after a while. If the player has left it sooner, that pending
    // call must not fire later on.
    closing.Cancel();
    // After a skip by video the gift is already granted, and the timer needn't be asked.
    if (!RewardSystem::isRewardAvailablebyVideo) RewardSystem::instance->CheckifRewardsAvailable();
    RewardScreenPanel->SetActive(false);
    CoinsWonPanel->SetActive(false);
    // GiveDoubleCoins hides this button, and the caption set below is one that it replaces; both
    // are restored for the next win.
    DoubleItButton->SetActive(true);
    ShuffleBoxes();
    CoinsWonCaptionText->text = YouWonCoinsText.FormatValue();

    const bool available = IsRewardAvailable();
    TimeRemainingPanel->SetActive(!available);
    TimerText->text = FormatCountdown(RewardSystem::instance->GetRemainingTime());
    CollectNowButton->SetActive(!available && isRewardsUnlockablebyVideo());
    // The boxes are on show during the countdown too, but can't be tapped.
    for (RewardBox* box : Rboxes) box->Owner().Require<Button>().interactable = available;
    Title->SetActive(available);
    RewardScreenPanel->SetActive(true);
}

void RewardInterface::ShuffleBoxes() {
    const auto positionOf = [this](int box) -> Vec2& {
        return RectTransform::Of(Rboxes[box]->Owner()).anchoredPosition;
    };
    std::vector<int>& values = RewardCoins();
    // Places and values are shuffled separately. Rboxes itself keeps its order, so an index names
    // the same box, and thus the same picture, after each shuffle.
    Shuffle(static_cast<int>(Rboxes.size()), [&](int i, int j) { std::swap(positionOf(i), positionOf(j)); });
    Shuffle(static_cast<int>(values.size()), [&](int i, int j) { std::swap(values[i], values[j]); });
    for (int i = 0; i < std::ssize(Rboxes); ++i) {
        Rboxes[i]->index = i;
        // With more boxes than values, the rest keep the coins they had; RewardBoxOpened ignores a
        // box that has none.
        if (i < std::ssize(values)) Rboxes[i]->coins = values[i];
    }
}

void RewardInterface::WatchVideoToResetRewardTimer() {
    Log::Debug("watch video to reset reward");
    QelAdHelper::ShowRewardedVideo(VideoPurpose::RewardScreen);
}

// Winning ---------------------------------------------------------------------------------------------------------

void RewardInterface::RewardBoxOpened(int coins, int boxNumber) {
    // A second finger may let go of another box in the same frame.
    if (coins <= 0 || CoinsWonPanel->ActiveSelf()) return;
    TotalRewardCoinsEarned = 0;
    RewardScreenPanel->SetActive(false);
    // Fractions are cut off: 75 coins at 1.5 make 112. The result is kept, because a doubling pays
    // it again with the multiplier already in it.
    _coinsWon = static_cast<int>(static_cast<float>(coins) * giftMultiplier());
    BoxWon->sprite = Rboxes.at(boxNumber)->BoxImage->sprite;
    DoubleItButton->SetActive(true);
    UpdateCoinsWonPanel(_coinsWon);

    QelFirebaseHelper::LogLastPlayed("freegift_coins_collect");
    QelFirebaseHelper::LogParameters("freegift_coins_collect",
                                     {{"screen", ReplaceAll(ToLower(*Qel::rewardsystemClickedFrom), " ", "_")},
                                      {"coins", std::to_string(_coinsWon)}});
    // The next wait starts with the win and not on closing, so the gift counts as taken however
    // the player leaves.
    RewardSystem::instance->ResetTimer();
}

void RewardInterface::UpdateCoinsWonPanel(int coinsWon) {
    // Has to start before the count, which goes on only while coins are being thrown.
    CoinAnimation->Play();
    // A doubling may come while the first count is still running, and both would write to the same
    // text.
    countUp.Cancel();
    countUp = StartRoutine(CountUp(coinsWon));
    CoinsWonPanel->SetActive(true);
    *Qel::rewardSystemCoinsEarned += coinsWon;
    // RewardBoxOpened has set this to 0, so it holds one gift's sum: 112 after the box and 224
    // after a doubling.
    TotalRewardCoinsEarned += coinsWon;
    CoinsWon->text = std::to_string(TotalRewardCoinsEarned);
    // Comes after the start of CountUp, which adds the win to the balance it reads. Paid first, a
    // balance of 1000 and a win of 500 would count up to 2000 instead of 1500.
    ScoreManager::UpdateCoinBalance(coinsWon);
    Qel::CoinsEarned += coinsWon;
}

Routine RewardInterface::CountUp(int coinsWon) {
    std::int64_t shown = ScoreManager::GetCoinBalance();
    const std::int64_t target = shown + coinsWon;
    // The remainder and the shown sum draw separate random steps and drift apart, so the text is
    // capped at the target.
    for (int remaining = coinsWon; remaining >= 1 && CoinAnimation->IsEmitting(); remaining -= CoinIncrementStep()) {
        TotalCoinsDisplay->text = std::to_string(std::min(shown, target));
        shown += CoinIncrementStep();
        co_await NextFrame();
    }
    // The loop may end early, when the coins stop, so the exact sum is written whichever way it
    // ended.
    TotalCoinsDisplay->text = std::to_string(target);
    CoinAnimation->Stop();
}

void RewardInterface::WatchVideoToDoubleCoins() { QelAdHelper::ShowRewardedVideo(VideoPurpose::RewardDoubleCoin); }

void RewardInterface::GiveDoubleCoins() {
    QelFirebaseHelper::LogLastPlayed("freegift_video_watched");
    QelFirebaseHelper::LogParameters(
        "freegift_video_watched",
        {{"doubleit_video_source", *Qel::rewardsystemClickedFrom}, {"coins", std::to_string(_coinsWon)}});
    CoinsWonCaptionText->text = TotalCoinsWonText.FormatValue();
    UpdateCoinsWonPanel(_coinsWon);
    // UpdateCoinsWonPanel doesn't bring the button back, so it stays hidden until the next showing
    // or win.
    DoubleItButton->SetActive(false);
    // The handle is kept for ShowRewardScreen to cancel.
    closing = After(kDoubledWinSeconds, [this] { CloseCoinsWonPanel(); });
}

// Leaving ---------------------------------------------------------------------------------------------------------

void RewardInterface::Goback() { CoinsWonPanel->ActiveSelf() ? ShowRewardScreen() : CloseRewardInterface(); }

void RewardInterface::CloseRewardInterface() {
    Qel::RewardsOpen = false;
    Scenes::Unload("Rewards");
    // When the gifts aren't the stored menu section, unloading them is enough to uncover the
    // screen below.
    if (*Qel::MainMenuState != MENUSTATE::Rewards) return;
    if (IsOverEndScreen()) {
        // An end screen has stored the gifts as the home menu's section, and "home" would open them again.
        Qel::MainMenuState = SectionOf(Qel::gameMode);
    } else {
        // The gifts are the home menu's section. Closed alone, they would leave the menu empty under a tab that,
        // being chosen already, opens nothing when tapped.
        ReturnToLessons();
    }
}

void RewardBackButtonFunction::GoBack() {
    RewardInterface* screen = RewardInterface::instance;
    // As the home menu's section the gifts close at once, even from the win panel. The menu is
    // loaded even if the gift screen doesn't exist.
    if (*Qel::MainMenuState == MENUSTATE::Rewards && !RewardInterface::IsOverEndScreen()) {
        return screen ? screen->CloseRewardInterface() : ReturnToLessons();
    }
    // From the win panel, back leads to the boxes first; over an end screen, a further press
    // closes the gifts.
    if (screen && (screen->CoinsWonPanel->ActiveSelf() || RewardInterface::IsOverEndScreen())) return screen->Goback();
    Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    LoadTarget(Qel::PreviousScene);
}

}  // namespace tarnhill
