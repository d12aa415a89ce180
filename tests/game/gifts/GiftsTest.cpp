/*
 * Plays the free-gift screen and checks the timer behind it, which makes a gift due 15 hours after
 * the last one. Instead of waiting, the tests rewrite the stored time of the last gift and have
 * the timer judge it again; the home menu's marker and the open screen must follow. Where amounts
 * matter, all five rewards are set alike, so that the box picked makes no difference.
 */
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/gifts/RewardInterface.h"
#include "game/gifts/RewardSystem.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/StoredArray.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"
#include "support/LoopbackServer.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

class GiftsTest : public GameTest {
protected:
    void OpenGifts() {
        OpenHomeMenu(player);
        player.Tap("GiftsTab");
        player.WaitFor("Rewards");
    }

    // Stores a gift as taken `ago` before now and has the timer judge it at once. The game must
    // have been booted, as the timer is used unchecked. A negative `ago` puts the gift in the
    // future.
    bool IsDueAfterGift(TimeSpan ago) {
        RewardSystem& timer = *RewardSystem::instance;
        // Counts back from the timer's own clock, so the difference is exact whichever clock it
        // keeps.
        Stored::Write(RewardSystem::LAST_REWARD_TIME, (timer.now - ago).ToIso(Calendar::UtcOffset()));
        timer.CheckifRewardsAvailable();
        return timer.isRewardAvailable();
    }

    ScriptedPlayer player{*this};
};

TEST_F(GiftsTest, AGiftIsClaimedDoubledAndSkippedToOnce) {
    Boot();
    Qel::Rewards = std::vector(5, 300);
    OpenGifts();
    player.Tap("Box_red");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 300);
    player.Tap("DoubleIt");
    RunFor(6);
    player.Expect("Total coins won");
    // Gives the display time to count up to the full total.
    RunFor(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 600);
    EXPECT_EQ(RewardInterface::instance->TotalCoinsDisplay->text, "600");
    EXPECT_FALSE(ScreenReader::Shows("Double it"));

    player.Expect("Next free gift in");
    player.Tap("CollectNow");
    // An advert closed early doesn't bring the next gift forward; the second one, left to run,
    // does.
    player.Tap("CloseAdvert");
    EXPECT_FALSE(RewardInterface::IsRewardAvailable());
    player.Tap("CollectNow");
    RunFor(6);
    player.Tap("Box_green");
    player.Tap("Done");

    Boot();
    OpenGifts();
    player.Expect("Next free gift in");
    EXPECT_FALSE(ScreenReader::Shows("Collect now"));
    // While the wait lasts there is no box to tap, and Tap throws when it can't find its control.
    EXPECT_THROW(player.Tap("Box_green"), std::runtime_error);
    // 300 doubled to 600, and 300 for the green box.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 900);
}

TEST_F(GiftsTest, TheScreensOwnBackClosesTheWinAndThenTheScreen) {
    Boot();
    OpenGifts();
    player.Tap("Box_red");
    player.Tap("Back");
    player.Expect("Next free gift in");
    player.Tap("Back");
    player.WaitFor("Tarnhill_Menu");
    EXPECT_FALSE(Scenes::IsLoaded("Rewards"));
    // The closed screen must be unloaded properly, so that it can be opened a second time.
    player.Tap("GiftsTab");
    player.WaitFor("Rewards");
}

TEST_F(GiftsTest, TheWaitEndsOnTheOpenScreenAndTheMarkerFollowsTheGift) {
    Boot();
    // The menu gets a second to bring its marker up to date before it is looked for.
    const auto markerShows = [this] {
        RunFor(1);
        return Scenes::Find("GiftMarker") != nullptr;
    };
    OpenHomeMenu(player);
    EXPECT_TRUE(markerShows());
    // Called for what it stores: a gift that falls due in eight seconds. The countdown then starts
    // with "00:00:0", whatever its last digit.
    IsDueAfterGift(TimeSpan::FromHours(15) - TimeSpan::FromSeconds(8));
    EXPECT_FALSE(markerShows());
    player.Tap("GiftsTab");
    player.Expect("00:00:0");
    // The boxes must appear on the screen while it stays open.
    RunFor(8);
    player.Expect("Pick a gift box!");
    player.Back();
    player.WaitFor("Tarnhill_Menu");
    EXPECT_TRUE(markerShows());
}

TEST_F(GiftsTest, TheIntervalIsMeasuredFromTheStoredTime) {
    Boot();
    RunFor(3);
    RewardSystem& timer = *RewardSystem::instance;
    // 14 hours and 59 minutes is one minute short of the interval.
    EXPECT_FALSE(IsDueAfterGift(TimeSpan::FromMinutes(14 * 60 + 59)));
    EXPECT_EQ(FormatCountdown(timer.GetRemainingTime()), "00:01:00");
    EXPECT_TRUE(IsDueAfterGift(TimeSpan::FromHours(15)));
    // A gift 20 hours ahead of the clock counts as due; otherwise a clock set back would stretch
    // the wait to 35 hours.
    EXPECT_TRUE(IsDueAfterGift(TimeSpan::FromHours(-20)));

    IsDueAfterGift({});
    // The line above made the gift not due. A time that can't be read must make it due again, with
    // the countdown at the whole interval.
    Stored::Write(RewardSystem::LAST_REWARD_TIME, std::string("last Tuesday"));
    timer.CheckifRewardsAvailable();
    EXPECT_TRUE(timer.isRewardAvailable());
    EXPECT_EQ(FormatCountdown(timer.GetRemainingTime()), "15:00:00");
}

TEST_F(GiftsTest, WithoutTheWorldClockTheDeviceClockKeepsTheTime) {
    LoopbackServer server;
    // The server answers, but with a date that can't be read, which has to count as a failure like
    // no answer.
    server.Serve("/api/json/est/now", {.body = R"({"currentDateTime": "soon"})"});
    options.engine.server = server.Address();
    Boot();
    OpenHomeMenu(player);
    RunFor(3);
    RewardSystem& timer = *RewardSystem::instance;
    EXPECT_TRUE(timer.isErrorConnect);
    EXPECT_EQ(timer.connectrionRetries, 4);
    EXPECT_FALSE(timer.isInitialized);
    EXPECT_TRUE(Scenes::Find("GiftMarker"));
    EXPECT_FALSE(IsDueAfterGift(TimeSpan::FromMinutes(14 * 60 + 59)));
    EXPECT_EQ(FormatCountdown(timer.GetRemainingTime()), "00:01:00");
    // One minute is left, so 61 seconds of the device's clock must carry the gift past its time.
    RunFor(61);
    timer.CheckifRewardsAvailable();
    EXPECT_TRUE(timer.isRewardAvailable());

    // As in the first second of a launch, before the clock has ticked.
    IsDueAfterGift({});
    // With no time on the clock there is nothing to measure from, and the gift isn't due.
    timer.now = {};
    timer.CheckifRewardsAvailable();
    EXPECT_FALSE(timer.isRewardAvailable());

    // 04:17 at four hours behind UTC is 08:17, the form in which the claim is stored. The seconds
    // are left open, as the clock runs on.
    server.Serve("/api/json/est/now", {.body = R"({"currentDateTime": "2031-05-21T04:17-04:00"})"});
    OpenGifts();
    player.Tap("Box_red");
    EXPECT_TRUE(Stored::Read(RewardSystem::LAST_REWARD_TIME, "").starts_with("2031-05-21T08:17:"));
}

TEST_F(GiftsTest, AfterALevelItsMultiplierAppliesAndBackGoesOneStepAtATime) {
    Boot();
    Qel::Rewards = std::vector(5, 50);  // Small enough for a count-up step of zero.
    OpenGameOver(player, 2);
    // The second entry is the one for level 2: 50 times 1.25 is 62.5, shown as 62.
    StoredArray::Set<float>("Tarnhill_gift_multiplier", {1, 1.25f});
    player.Tap("FreeGifts");
    player.Tap("Box_blue");
    RunFor(3);
    EXPECT_EQ(RewardInterface::instance->TotalCoinsDisplay->text, "62");
    // Now there is no entry for this level, and the multiplier falls back to 1 rather than to the
    // first level's 2.
    StoredArray::Set<float>("Tarnhill_gift_multiplier", {2});
    EXPECT_EQ(RewardInterface::giftMultiplier(), 1);

    player.Back();
    player.Expect("Next free gift in");
    player.Back();
    player.Expect("Level passed");
    player.Tap("GiftBox");
    player.Tap("Back");
    player.Tap("Home");
    player.WaitFor("Tarnhill_Menu");
}

TEST_F(GiftsTest, WithoutANetworkOneDialogLeadsBackToTheLessons) {
    Boot();
    // Lost after the launch and before the gifts are opened. A single OK must lead out, with the
    // lessons within reach.
    Device::Info().hasNetwork = false;
    OpenGifts();
    player.Tap("OkButton");
    player.WaitFor("Tarnhill_Menu");
    player.Tap("NOVICE");
}

}  // namespace
}  // namespace tarnhill
