/*
 * Runs the older end screen: it shows the result, counts the coins up and handles the buttons.
 * OnCreate takes the old balance as the starting score, and OnStart launches a routine that raises
 * it to the present balance while OnFrame writes the number out. The result, star count and cause
 * of failure are read from the shared game state. OnStart's order matters, because later steps
 * overwrite the caption and the Next button set by earlier ones.
 */
#include "game/menus/older/GameOverHandler.h"

#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/end/EndScreenSteps.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr Vec2 kWinCaptionPosition{0, 82.7f};
constexpr Vec2 kLossCaptionPosition{9.4f, -14};
constexpr float kLossCaptionSize = 25;

// The last level of a world has no next level to be locked, so it leaves Next usable. A missing
// next level counts as not locked too.
bool IsNextLevelLocked() {
    if (Vantrel::GameHelper::IsCurrentLevelLastInWorld()) return false;
    const Vantrel::Level* next = Vantrel::GameManager::Instance()->Levels().GetNextItem();
    return next && !next->IsUnlocked();
}

}  // namespace

void GameOverHandler::OnCreate() {
    if (!inst) inst = this;
    ShowBalance();
    // The gift needs both a running reward series and a connection; lacking either hides the
    // button.
    if (!IsDailyRewardSeriesRunning() || !Device::IsReachable()) Hide(giftButton);
    // Must be set before OnStart, where CountTo takes it as the number to count from.
    score = GamePlayManager::oldCoinsBalance;
}

void GameOverHandler::OnStart() {
    Time::SetScale(1);
    ShowGraceMessage(*gracePlayMsg);
    StartRoutine(CountTo(ScoreManager::GetCoinBalance()));
    LoadWisp();
    ShowModeButtons();
    ShowRandomCar(*CarOnGarageBtn);
    // Comes before ShowLoss, which may allow Next again after enough failures. The other way
    // round, this lock would undo the skip.
    if (IsNextLevelLocked()) AllowNext(false);

    const bool won = Qel::Level_win_lose;
    won ? ShowWin() : ShowLoss();
    SetShown(damagedText, !won);
    SetShown(coinsMultiplierButton, won);
    Hide(RateUSButton);
    ShowStars(won);
    CheckForInterstitial();

    // These texts replace the caption, so they must follow ShowWin or ShowLoss. Only the words
    // change; position and font size stay as set there. If both flags are set, the pedestrian text
    // wins.
    if (Qel::gameOverByPedestrian) {
        LevelStatusText->text = "OUCH!\n YOU HIT A PEDESTRIAN.";
    } else if (Qel::gameOverByTrains) {
        LevelStatusText->text = "OOPS!\n YOU MET WITH AN ACCIDENT.";
    }
}

void GameOverHandler::OnFrame() {
    // Shows the moving score until the count is over, and from then on the live balance, so coins
    // gained or spent later appear at once.
    coinBalance->text = std::to_string(coinsUpdated ? ScoreManager::GetCoinBalance() : score);
}

Routine GameOverHandler::CountTo(int target) {
    const int start = score;
    for (double elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        // Each step is worked out from the start and not added to the last value, so rounding does
        // not build up. From 100 to 200 over 2 seconds, the score at 0.5 seconds is 125.
        score = static_cast<int>(start + (target - start) * elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends without having shown the exact target, so it is set here. A duration of 0
    // skips the loop and jumps straight to it.
    score = target;
    coinsUpdated = true;
}

void GameOverHandler::LoadWisp() {
    const std::optional<EndScreenPromotion> promotion = TakeNextPromotion();
    // Without a promotion or its picture, both the image and the link stay as they were. Wisp
    // ignores a tap while the link is empty.
    if (!promotion || !promotion->picture) return;
    wispRawImage->texture = promotion->picture;
    wispClickURL = promotion->link;
}

void GameOverHandler::ShowModeButtons() {
    const bool isFreeDrive = *Qel::gameMode == GameMode::Open_World;
    for (SceneObject* object : objectsToHideForFreeDrive) SetShown(object, !isFreeDrive);
    SetShown(freeDriveButtonsPanel, isFreeDrive);
}

void GameOverHandler::ShowWin() {
    bonusEarnedText->text = "Bonus - " + std::to_string(*Qel::bonusCoinsEarned);
    const int stars = Qel::currentStarCount;
    // Any count other than 3 or 2 gets the last caption, 0 included.
    SetCaption(stars == 3   ? "WELL DONE!"
               : stars == 2 ? "YOU CAN DO BETTER!"
                            : "WANT TO TRY AGAIN?",
               kWinCaptionPosition);
}

void GameOverHandler::ShowLoss() {
    for (Text* line : {coinsEarnedText, bonusEarnedText, rewardText}) line->text.clear();
    // When the count of losses earns a skip, Next opens even if the next level is still locked.
    if (CountLossTowardsSkip()) AllowNext(true);
    SetCaption("LEVEL FAILED!", kLossCaptionPosition);
    LevelStatusText->fontSize = kLossCaptionSize;
}

// The stars are visible only after a win. With a count of 2, the first two get the lit picture and
// the third the dark one; with 0 the pictures are not touched.
void GameOverHandler::ShowStars(bool won) {
    const int count = Qel::currentStarCount;
    for (int index = 0; index < std::ssize(star); ++index) {
        star[index]->SetActive(won);
        if (count > 0) star[index]->Require<Image>().sprite = index < count ? StarON : StarOff;
    }
}

void GameOverHandler::SetCaption(std::string caption, Vec2 position) {
    LevelStatusText->text = std::move(caption);
    RectTransform::Of(LevelStatusText->Owner()).anchoredPosition = position;
}

void GameOverHandler::AllowNext(bool allowed) { nextButton->Require<Button>().interactable = allowed; }

std::string GameOverHandler::GetDuration() { return GamePlayManager::GetDuration(); }

// Buttons ---------------------------------------------------------------------------------------------------------

void GameOverHandler::Replay() {
    Qel::isIntroXPAnimPlayed = false;
    LevelDataManager::instance->RestartLevel();
}

void GameOverHandler::OpenNextLevel() {
    Qel::isIntroXPAnimPlayed = false;
    onNextLevel.Raise();
}

void GameOverHandler::OpenLevelSelect() { Qel::isIntroXPAnimPlayed = false; }

void GameOverHandler::Garage() {
    Qel::isIntroXPAnimPlayed = false;
    // A tap within the first second after the scene has loaded does not open the garage.
    if (Time::SinceSceneLoad() > 1) Scenes::Load("Garage");
}

void GameOverHandler::RateUs() {
    if (GameConstants::isNetConnected()) Device::OpenLink(Qel::RateUsLink());
}

void GameOverHandler::RateUsNow() {
    Hide(RateUsPanel);
    // Noted as done only when the device is online, so a tap without a connection does not use up
    // the rating.
    if (Device::IsReachable()) Qel::RateUsDone = true;
    RateUs();
}

void GameOverHandler::FeedbackButton() {
    if (GameConstants::isNetConnected()) SetShown(FeedbackPanel, true);
}

void GameOverHandler::Wisp() {
    if (GameConstants::isNetConnected() && !wispClickURL.empty()) Device::OpenLink(wispClickURL);
}

void GameOverHandler::DriveNowFreeDrive() {
    Hide(FreeDrivePopUp);
    // Free drive is stored as unlocked before its level screen is loaded.
    Setting<bool>{kFreeDriveKey, false} = true;
    Scenes::Load("LevelSelect_FreeMode");
}

}  // namespace tarnhill
