/*
 * Checks how chapters, cars and keys are sold, lent, earned by video or paid out, and how the coin
 * total is animated. Tests set the balance to just below or exactly at a price, tap through the
 * offer, and then compare balance and unlock state. UpdateCoinBalance adds to the balance rather
 * than setting it, so amounts build up within a test.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "game/menus/interim/CoinFlow.h"
#include "game/menus/offers/ShowVehiclePopUp.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

class OffersTest : public GameTest {
protected:
    OffersTest() { Boot(); }

    void WatchVideo() {
        player.Tap("WatchVideo");
        // Six seconds let the advert run to its end, which is what earns the reward.
        RunFor(6);
    }

    ScriptedPlayer player{*this};
};

TEST_F(OffersTest, ExtremeOpensForItsPriceAndStaysOpen) {
    // One coin short of the price of 2500, so the purchase is refused and nothing is taken. The
    // single coin added later makes it exact and leaves 0.
    ScoreManager::UpdateCoinBalance(2499);
    OpenHomeMenu(player);
    player.Tap("ExtremeTab");
    player.Expect("2500");
    EXPECT_FALSE(ScreenReader::Shows("WATCH"));
    player.Tap("BuyCoins");
    player.Expect("NOT ENOUGH COINS");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 2499);
    EXPECT_FALSE(*Qel::ChapterUnlocked(GameMode::Extreme));

    ScoreManager::UpdateCoinBalance(1);
    player.Back();
    player.Tap("Unlock");
    player.Expect("One health point");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(*Qel::CoinsSpentOnChapter, 2500);

    // The chapter must still be open after a restart, so its first level now leads to loading.
    Boot();
    OpenHomeMenu(player);
    player.Tap("ExtremeTab");
    player.Tap("Level_51");
    player.WaitFor("Loading");
}

TEST_F(OffersTest, TheShortageNoticeLeadsToTheShopAndBackToTheOffer) {
    OpenHomeMenu(player);
    for (const char* control : {"ExtremeTab", "BuyCoins", "GetNow"}) player.Tap(control);
    player.WaitFor("Shop_Menu");
    // Back from the shop returns to the section the player came from, with its offer still showing
    // the price.
    player.Back();
    player.WaitFor("Extreme_Menu");
    player.Expect("2500");
}

TEST_F(OffersTest, FreeDriveOpensWithTheLastVideoAndTheCountOutlastsARestart) {
    // The counter holds the videos still to watch. Closing one early leaves it at 2, a finished
    // one lowers it to 1, and that 1 has to survive the restart.
    Qel::FreeDriveUnlockVideoCounter = 2;
    OpenHomeMenu(player);
    player.Tap("FreeDriveTab");
    player.Tap("WatchVideo");
    player.Tap("CloseAdvert");
    player.Expect("WATCH 2 ADS");
    WatchVideo();
    player.Expect("WATCH 1 AD TO UNLOCK OPEN WORLD");

    Boot();
    OpenHomeMenu(player);
    player.Tap("FreeDriveTab");
    WatchVideo();
    EXPECT_TRUE(*Qel::ChapterUnlocked(GameMode::Open_World));
    player.Tap("Drive");
    player.WaitFor("Loading");
}

TEST_F(OffersTest, TheOfferedCarIsBoughtForGoodOrLentForOneDrive) {
    const auto openOffer = [this] {
        OpenHomeMenu(player);
        player.Tap("NOVICE");
        player.Tap("CarOffer");
        return ShowVehiclePopUp::Instance()->car;
    };
    const _DynamicCarProperties car = openOffer();
    // The coins do not reach yet, so this leads to a notice that Later dismisses, and the car
    // stays locked.
    player.Tap("BuyCar");
    player.Tap("Later");
    EXPECT_FALSE(*Qel::CarUnlocked(car._CarName));

    // Exactly one loan plus one purchase. The final balance of 0 proves that each was charged once
    // and that closing the offer cost nothing.
    ScoreManager::UpdateCoinBalance(car._LoanCoinValue + car._CoinValue);
    player.Tap("CarOffer");
    player.Back();
    player.Tap("CarOffer");
    player.Tap("LoanCar");
    GetIntoCar(player);
    EXPECT_EQ(*Qel::CurrentCar, car._CarName);
    player.Tap("Pause");
    player.Tap("ExitLevel");
    // Leaving the level ends the loan: the default car returns and the lent one was never
    // unlocked.
    player.WaitFor("Menu");
    EXPECT_EQ(*Qel::CurrentCar, Qel::DefaultCar);
    EXPECT_FALSE(*Qel::CarUnlocked(car._CarName));

    openOffer();
    player.Tap("BuyCar");
    EXPECT_TRUE(*Qel::CarUnlocked(car._CarName));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
}

TEST_F(OffersTest, TheEndScreenCountsDownToTheNextDifficultyAndThenPaysItsKeysOnce) {
    OpenGameOver(player, 2);
    player.Expect("Level passed");
    EXPECT_FALSE(ScreenReader::Shows("SKILLED DRIVER"));
    // NOVICE ends with level 6, so the hint shows 6 minus the level just passed: 2 after level 4
    // and 1 after level 5. After level 2 it is not shown yet.
    OpenGameOver(player, 4);
    player.Expect("SKILLED DRIVER");
    player.Expect("2 LEVELS TO GO");
    OpenGameOver(player, 5);
    player.Expect("1 LEVEL TO GO");

    OpenGameOver(player, 6);
    player.Expect("NOVICE completed");
    // The completion notice lies over the normal result, which appears once it is closed.
    player.Back();
    player.Expect("Level passed");
    const int keys = LevelTable::KeysReward(TARNHILLDIFFICULTY::NOVICE);
    ASSERT_GT(keys, 0);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), keys);
    Boot();
    OpenGameOver(player, 6);
    player.Expect("Level passed");
    EXPECT_FALSE(ScreenReader::Shows("NOVICE completed"));
}

TEST_F(OffersTest, TheTotalCountsUpFromTheBalanceBeforeTheLevelAndEndsOnTheTrueOne) {
    // This balance already includes the 4005 coins of the level, so the count starts from 5025 -
    // 4005 = 1020 and is still near there after two frames.
    ScoreManager::UpdateCoinBalance(5025);
    OpenInterimScreen(player, 1, 1, 4005);
    const Text& total = *CoinFlow::instance->TotalCoinsDisplay;
    Step(2);
    EXPECT_NEAR(std::stoi(total.text), 1120, 100);
    // Coins that arrive during the count must be included, so it ends on 5025 + 25 = 5050.
    ScoreManager::UpdateCoinBalance(25);
    RunFor(2);
    EXPECT_EQ(total.text, "5050");
}

}  // namespace
}  // namespace tarnhill
