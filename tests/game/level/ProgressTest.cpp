/*
 * Checks what a win earns and what is kept afterwards: stars, coins, unlocked lessons, the way to
 * the next level and the player's car. Win() makes up a result by writing the rule counts into a
 * started level and reporting the win, while the offline test really drives its lessons. Some
 * tests boot again to read progress back from the saved state.
 */
#include <filesystem>

#include "engine/device/Device.h"
#include "game/level/LevelTest.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/Chapters.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

class ProgressTest : public LevelTest {
protected:
    // The counts are written after the level has started, so they replace whatever it set up, and
    // before the win, which turns them into stars.
    void Win(int number, int rules, int broken) {
        StartLevel(*this, number);
        Step(2);
        Level().totalNoOfRules = rules;
        QelGameConstants::noOfRulesNotFollowed = broken;
        Level().WinTheGame();
        Step(2);
    }
};

TEST_F(ProgressTest, StarsFollowTheShareOfRulesKept) {
    // Level 3 gives 3 stars with all 4 rules broken, yet 2 when there were no rules. At level 4
    // the share counts: 3 of 4 kept earn 3, 2 earn 2, 1 earns 1. More broken than exist, 9 of 4,
    // still leaves 1, and breaking a sole rule leaves 2.
    const struct {
        int level, rules, broken, stars;
    } cases[] = {{3, 4, 4, 3}, {3, 0, 0, 2}, {4, 4, 1, 3}, {4, 4, 2, 2}, {4, 4, 3, 1}, {4, 4, 9, 1}, {4, 1, 1, 2}};
    StartLevel(*this, 4);
    for (const auto& each : cases) {
        // Changing the selection is enough for the calculation, so one started level serves all
        // rows.
        Vantrel::GameManager::Instance()->Levels().SetSelected(each.level);
        Level().totalNoOfRules = each.rules;
        QelGameConstants::noOfRulesNotFollowed = each.broken;
        EXPECT_EQ(Level().StarCalculatorBasedOnRulesFollowed(), each.stars)
            << "level " << each.level << ": " << each.broken << " of " << each.rules << " broken";
    }
}

TEST_F(ProgressTest, AWinIsPaidOnceAndAWorseOneKeepsItsStars) {
    const LevelTableRow row = LevelTable::Row(GameMode::Tarnhill, 4);
    // The bonus is cut to whole coins before it is added: 25 coins at a multiplier of 1.5 pay 25 +
    // 12 = 37.
    const auto paid = [&row](int coins) { return coins + static_cast<int>(coins * (row.earningsMultiplier - 1)); };
    const int coins = ScoreManager::GetCoinBalance();
    Win(4, 4, 0);
    // A second report of the same win must add no coins.
    Level().WinTheGame();
    Step(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + paid(row.star3));
    Win(4, 4, 3);

    Boot();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + paid(row.star3) + paid(row.star1));
    // The total adds up both wins, 3 + 1, while the level itself keeps its best result of 3.
    EXPECT_EQ(*QelGameConstants::totalStarCount, 4);
    EXPECT_EQ(Item(4).StarsWonCount(), 3);
    EXPECT_TRUE(Item(5).IsUnlocked());
}

TEST_F(ProgressTest, WinningEveryNoviceLessonOpensTheNextDifficulty) {
    // Lessons 1 to 4 get their star without being played. Winning 6 while 5 is still missing must
    // open nothing; filling the gap does.
    for (int number : {1, 2, 3, 4}) Item(number).StarWon(1, true);
    Win(6, 1, 0);
    EXPECT_FALSE(*QelGameConstants::DifficultyUnlocked(TARNHILLDIFFICULTY::SKILLED));
    Win(5, 1, 0);
    EXPECT_TRUE(*QelGameConstants::DifficultyUnlocked(TARNHILLDIFFICULTY::SKILLED));
}

TEST_F(ProgressTest, OfflineThreeLessonsPlayAndTheFourthAsksForANetwork) {
    // Takes effect only with the boot that follows.
    options.engine.offline = true;
    Boot();
    StartLevel(*this, 1);
    for (int lesson = 1; lesson <= 3; ++lesson) {
        const LevelResult result = DriveLevel(*this);
        ASSERT_TRUE(result.won) << result.failure;
        EXPECT_EQ(result.level, lesson);
        player.WaitFor("InterimScreen");
        player.Open("GameOver");
        player.Expect("Excellent!");
        player.Tap("NextLevel");
    }
    // The tap after lesson 3 brings up a dialog instead of a level. Closing it leaves the end
    // screen and the selection as they were, so the same button works once the network is back.
    player.Tap("OkButton");
    EXPECT_TRUE(Scenes::IsLoaded("GameOver"));
    EXPECT_EQ(SelectedLevelNumber(), 3);

    Device::Info().hasNetwork = true;
    player.Tap("NextLevel");
    player.WaitFor("Level_4");
}

TEST_F(ProgressTest, AfterTheLastLevelNothingIsLoaded) {
    Vantrel::GameManager::Instance()->Levels().SetSelected(50);
    LevelDataManager::instance->LoadNextLevel();
    Step(2);
    EXPECT_FALSE(Scenes::IsLoaded("Loading"));
    EXPECT_EQ(SelectedLevelNumber(), 50);

    // The end screen is opened directly, so the win it should show is set by hand.
    QelGameConstants::Level_win_lose = true;
    QelGameConstants::WispFrequency = 0;
    player.Open("GameOver");
    player.Expect("NEXT");
    EXPECT_FALSE(ScreenReader::Shows("Next level"));
    player.Tap("NextLevel");
    player.WaitFor("Menu");
}

TEST_F(ProgressTest, ALentCarGoesBackEvenWhenTheAppIsKilled) {
    const std::string own = QelGameConstants::CurrentCar;
    const std::string lent = std::ranges::find_if(CarDynamicData::carDynamicData->DynamicCars, [&own](const auto& car) {
                                 return !car._IsAssetBundle && car._CarName != own;
                             })->_CarName;
    static_cast<TarnhillLevel&>(Item(1)).VehicleName = lent;
    StartLevel(*this, 1);
    Step(2);
    EXPECT_EQ(Level().curCar->carName, lent);
    player.Open("GameOver");
    EXPECT_EQ(*QelGameConstants::CurrentCar, own);

    // A killed app runs no teardown: its saved state is what a copy taken in mid-lesson holds.
    StartLevel(*this, 1);
    Step(2);
    const TempFolder copy;
    std::filesystem::copy(options.engine.dataFolder, copy.Path());
    // Booting from the copy stands for restarting the killed app: it sees only what had been saved
    // by mid-lesson.
    options.engine.dataFolder = copy.Path();
    Boot();
    EXPECT_EQ(*QelGameConstants::CurrentCar, own);
    // The game must stop using the copied folder before that goes out of scope.
    Quit();
}

TEST_F(ProgressTest, ExtremeIsDrivenInThePlayersOwnCarABusToo) {
    for (const char* own : {"Wayfare_Metro", "Haulden_Freighter"}) {
        // The level has to start in the car named here and leave the player's choice unchanged, so
        // none is lent.
        StartLevel(*this, 51, own);
        Step(2);
        EXPECT_EQ(Level().curCar->carName, own);
        player.Open("GameOver");
        EXPECT_EQ(*QelGameConstants::CurrentCar, own);
    }
}

}  // namespace
}  // namespace tarnhill
