/*
 * Turns a won level into stars, XP, coins and achievements. PayWin runs the whole sequence: it
 * works out the stars from the broken rules, lets CalculateCoinsbasedOnStars pay for them, then
 * clears the rule count and rewards chapter progress. The steps pass values on through the shared
 * QelGameConstants, so their order matters.
 */
#include "engine/core/Log.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/Counter.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/Chapters.h"
#include "game/state/DateMaster.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

constexpr int kLevelsWithFullMarks = 3;  ///< At the start of each chapter.
constexpr int kSixthLesson = 6;
constexpr int kFiftiethLesson = 50;
/// By difficulty.
constexpr std::array kDifficultyAchievements{Qel::ACH_Novice,     Qel::ACH_Skilled,  Qel::ACH_Seasoned,
                                             Qel::ACH_Proficient, Qel::ACH_Advanced, Qel::ACH_Expert};

/// The rating prompt looks at the wins of the first three days.
void CountWinOfTheDay() {
    // PayWin calls this for every win, whatever its stars. Wins on other days change no counter.
    const int day = DateMaster::DaysSinceInstall();
    if (day == 1) ++Qel::RateUs_3_StarCountDay_1;
    if (day == 2) ++Qel::RateUs_3_StarCountDay_2;
    if (day == 3) ++Qel::RateUs_3_StarCountDay_3;
}

void Pay(int coins) {
    ScoreManager::UpdateCoinBalance(coins);
    Qel::CoinsEarned += coins;
}

void OpenNextDifficultyIfComplete(TARNHILLDIFFICULTY difficulty) {
    const LevelDataManager& lessons = *LevelDataManager::instance;
    // A replay won after the difficulty is complete passes this test again and repeats the steps
    // below, which set the same results.
    if (lessons.GetTotalLevelsWonForDifficulty(difficulty) != lessons.GetTotalLevelsForDifficulty(difficulty)) return;
    const int index = static_cast<int>(difficulty);
    // EXPERT is left out because no difficulty follows it; its achievement is still unlocked
    // below.
    if (difficulty != TARNHILLDIFFICULTY::EXPERT) {
        Qel::DifficultyUnlocked(static_cast<TARNHILLDIFFICULTY>(index + 1)) = true;
    }
    GameServicesHelper::UnlockAchievements(kDifficultyAchievements.at(index));
}

}  // namespace

void GamePlayManager::CountBrokenRule() { ++*Qel::noOfRulesNotFollowed; }

void GamePlayManager::ForgetBrokenRules() { Qel::noOfRulesNotFollowed = 0; }

int GamePlayManager::StarCalculatorBasedOnRulesFollowed() const {
    // Comes first, so a level without rules gives 2 stars even among the first three, and the
    // division below can't be by zero.
    if (totalNoOfRules < 1) return 2;
    if (CurrentLevelNumber() <= kLevelsWithFullMarks) return 3;
    // The count of broken rules can exceed the number of rules: with 4 rules and 6 broken, this
    // gives 0 instead of -2.
    const int followed = std::max(0, totalNoOfRules - Qel::noOfRulesNotFollowed);
    // The float factor comes first to avoid whole-number division: 3 of 4 rules give 75, where 3 /
    // 4 would give 0.
    const float percent = 100.f * followed / totalNoOfRules;
    Log::Debug("Total rules {} No of rules followed {}", totalNoOfRules, followed);
    Log::Debug("Rules followed {}%", percent);
    if (percent >= *Qel::percent3_Star) return 3;
    // A level with a single rule never falls below 2 stars, as breaking its one rule already means
    // 0 percent.
    return percent >= *Qel::percent2_Star || totalNoOfRules == 1 ? 2 : 1;
}

void GamePlayManager::PayWin() {
    // First, so that a fault further down can't pay the win again in the next frame.
    currentGameState = AllGameStates::OTHER;
    gameOver = true;
    Qel::Level_win_lose = true;

    const int stars = StarCalculatorBasedOnRulesFollowed();
    // Must be set before CalculateCoinsbasedOnStars, which reads the stars from here and not from
    // a parameter.
    Qel::currentStarCount = stars;
    CountWinOfTheDay();
    Qel::XPEarned = stars * Qel::XPMultiplier;
    Qel::totalStarCount += stars;
    CalculateCoinsbasedOnStars();

    if (UIManager* hud = UIManager::ui) {
        hud->HideNotificationPanel();
        hud->HideOnScreenUI();
    }
    // Not earlier, since the star count above is worked out from the broken rules.
    ForgetBrokenRules();
    Vantrel::GameHelper::ProcessCurrentLevelComplete();
    RewardChapterProgress();
    Stored::Save();
}

void GamePlayManager::CalculateCoinsbasedOnStars() {
    const int stars = Qel::currentStarCount;
    Vantrel::Level& level = *Vantrel::GameManager::SelectedLevel();
    Vantrel::Player& player = *Vantrel::GameManager::SelectedPlayer();
    // Marks each star up to the number won, so 2 stars mark 1 and 2.
    for (int star = 1; star <= stars; ++star) level.StarWon(star, true);
    level.UpdatePlayerPrefs();
    if (Vantrel::Counter* counter = player.GetCounter("Stars")) counter->Increase(stars);
    Log::Debug("totalStarCount {}", *Qel::totalStarCount);

    const LevelTableRow row = LevelTable::Row(Qel::gameMode, CurrentLevelNumber());
    // The leading 0 lets the star count serve as the index: 3 stars pick the fourth entry, star3.
    // A count outside 0 to 3 throws.
    Qel::rewardedCoinsEarned = std::array{0, row.star1, row.star2, row.star3}.at(stars);
    Pay(Qel::rewardedCoinsEarned);
    // The base coins are paid already, so just the part above a multiplier of 1 is added. With 101
    // coins and 1.5 this is 50.5, cut to 50; a multiplier of 1 adds nothing.
    Qel::ExtraEarnings = static_cast<int>(Qel::totallevelCoinsEarned() * (row.earningsMultiplier - 1));
    Pay(Qel::ExtraEarnings);
    QelFirebaseHelper::UserProperty("total_coins_earned", std::to_string(*Qel::CoinsEarned));

    player.UpdatePlayerPrefs();
    Stored::Save();
}

void GamePlayManager::RewardChapterProgress() const {
    // Achievements for numbered lessons need both lesson mode and a selected lesson; otherwise the
    // Extreme branch is tried.
    if (const TarnhillLevel* lesson = TarnhillLevel::Selected(); lesson && IsLessonMode()) {
        OpenNextDifficultyIfComplete(lesson->Difficulty);
        if (CurrentLevelNumber() == kSixthLesson) GameServicesHelper::UnlockAchievements(Qel::ACH_ProDriver);
        if (CurrentLevelNumber() == kFiftiethLesson) GameServicesHelper::UnlockAchievements(Qel::ACH_Licenseholder);
    } else if (*Qel::gameMode == GameMode::Extreme && Vantrel::GameHelper::IsCurrentLevelLastInWorld()) {
        GameServicesHelper::UnlockAchievements(Qel::ACH_Extreme);
    }
}

}  // namespace tarnhill
