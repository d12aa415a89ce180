/*
 * Boots the game in simulated launches and checks which progress survives them and how stars turn
 * into levels, titles, unlocks and the experience bar. StartServices or Launch begins a session:
 * what the tests wrote before it, through the game's setters or straight into Prefs, has to read
 * back correctly afterwards. The tests drive the calendar, a loopback server and the window focus
 * themselves, so dates, clock answers and muting need no real waiting.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Slider.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameManager.h"
#include "game/menus/home/CalculateXP.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/AudioManager.h"
#include "game/state/DateMaster.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/AvatarDynamicData.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "playtest/BootedTest.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using Vantrel::GameManager;

class ProgressTest : public BootedTest {
protected:
    // The target day is worked out before Launch and set after it, so the step is exactly `days`
    // whatever the launch does to the clock. The frames let the running game notice the new date.
    void RelaunchAfterDays(int days) {
        const DateTime then = Calendar::UtcNow() + TimeSpan::FromDays(days);
        Launch();
        Calendar::Set(then);
        Step(4);
    }

    // The slider and glow are attached in the setup callback, so the bar has both when it starts.
    // Set `totalStarCount` before calling: the bar works from it on starting.
    CalculateXP& OpenXpBar() {
        return Start<CalculateXP>([](CalculateXP& bar) {
            bar.XPFillSlider = bar.Owner().Add<Slider>();
            bar.XPBarGlow = bar.Owner().AddChild("Glow");
        });
    }
};

TEST_F(ProgressTest, AFirstLaunchOfflineStoresTheDefaultsAndTheTables) {
    options.engine.offline = true;
    StartServices();
    EXPECT_TRUE(Q::ChapterUnlocked(GameMode::Tarnhill) && Q::CarUnlocked(Q::DefaultCar));
    EXPECT_TRUE(Q::AvatarUnlocked(Q::DefaultAvatar1) && Q::AvatarUnlocked(Q::DefaultAvatar2));
    EXPECT_FALSE(Q::ChapterUnlocked(GameMode::Extreme));
    EXPECT_EQ(CarDynamicData::carDynamicData->SortedDynamicCars.size(), 38u);
    EXPECT_EQ(AvatarDynamicData::avatarDynamicData->DynamicAvatars.size(), 8u);
    EXPECT_GT(LevelTable::Row(GameMode::Tarnhill, 50).star3, 0);
    EXPECT_GT(LevelTable::Row(GameMode::Extreme, 20).star1, 0);

    Settle();
    EXPECT_EQ(TakeAnalytics(), (std::vector<std::string>{"app_open", "internet Action=0", "property:session_count=1",
                                                         "property:total_coins_balance=0",
                                                         "property:advertising_id=", "session_count Count=1"}));
}

TEST_F(ProgressTest, ASecondLaunchCountsItselfAndKeepsTheProgress) {
    StartServices();
    ScoreManager::UpdateCoinBalance(250);
    ScoreManager::UpdateKeysBalance(2);
    Vantrel::Level& first = *GameManager::SelectedLevel();
    first.SetStarsWon(0b11);
    first.UpdatePlayerPrefs();
    Vantrel::GameHelper::ProcessCurrentLevelComplete();
    GameManager::Instance()->Levels().SetSelected(2);
    Q::CurrentCar = "Fenwick_Pip";

    StartServices();
    auto& levels = GameManager::Instance()->Levels();
    EXPECT_EQ(*Q::SessionCounter, 2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 250);
    EXPECT_EQ(GameManager::SelectedPlayer()->Coins(), 250);
    EXPECT_EQ(ScoreManager::GetKeysBalance(), 2);
    EXPECT_EQ(levels.GetItem(1)->StarsWonCount(), 2);
    EXPECT_TRUE(levels.GetItem(2)->IsUnlocked());
    EXPECT_FALSE(levels.GetItem(3)->IsUnlocked());
    EXPECT_EQ(Q::CurrentLevelNumber(), 2);
    EXPECT_EQ(*Q::CurrentCar, "Fenwick_Pip");
}

TEST_F(ProgressTest, PlayDaysAreCountedUntilOneIsMissed) {
    StartServices();
    struct Day {
        int later, run, sinceInstall;
    };
    // The install day counts as 1, so a day later gives 2. A relaunch on the same day changes
    // nothing; a jump of three days breaks the run to 0 while the days since install go from 3 to
    // 6.
    for (const Day day : {Day{1, 1, 2}, {0, 1, 2}, {1, 2, 3}, {3, 0, 6}}) {
        RelaunchAfterDays(day.later);
        EXPECT_EQ(*Q::ConsecutiveDay, day.run);
        EXPECT_EQ(DateMaster::DaysSinceInstall(), day.sinceInstall);
    }
}

TEST_F(ProgressTest, StoredDatesAreUtcTicksAndUnreadableOnesCountAsMissing) {
    StartServices();
    Calendar::Set(Calendar::UtcNow(), TimeSpan::FromHours(2));
    // Two hours ahead of UTC, 02:00 local is midnight UTC, or 630822816000000000 ticks of 100 ns
    // since year 1. Setting the top bit of the signed 64-bit number subtracts 2^63, which gives
    // this negative text.
    EXPECT_EQ(StoredDate::Encode(DateTime::From({2000, 1, 1, 2})), "-8592549220854775808");

    // The first is no number, the second a number too large in ticks for a date. Both count as
    // absent: the install day restarts at 1 and the run of 4 is kept.
    Prefs::SetString(StoredDate::kFirstLaunch, "yesterday");
    Prefs::SetString(StoredDate::kLastPlayDay, "-1");
    Q::ConsecutiveDay = 4;
    StartServices();
    EXPECT_EQ(DateMaster::DaysSinceInstall(), 1);
    EXPECT_EQ(*Q::ConsecutiveDay, 4);
}

TEST_F(ProgressTest, TheWorldClockIsRetriedThreeTimesThenTheDeviceClockServes) {
    LoopbackServer server;
    server.Serve("/good", {R"({"currentDateTime": "2019-05-21T04:17-04:00"})"});
    server.Serve("/bad", {R"({"currentDateTime": "teatime"})"});
    options.engine.server = server.Address();
    for (const std::string path : {"/good", "/bad"}) {
        StartServices();
        const auto& dates =
            Start<DateMaster_>([&](DateMaster_& service) { service.worldClockUrl = server.Address() + path; });
        ASSERT_TRUE(RunUntil([&] { return dates.isInitialized || dates.isErrorConnect; }));
        // 04:17 at four hours behind UTC is 08:17 UTC. The minute's tolerance below covers the
        // time that passes while the service answers.
        const DateTime expected =
            path == "/good" ? Calendar::ToLocal(DateTime::From({2019, 5, 21, 8, 17})) : Calendar::Now();
        EXPECT_LT(std::abs((dates.currentDate - expected).TotalSeconds()), 60);
    }
    // One first attempt and three retries.
    EXPECT_EQ(std::ranges::count(server.Requests(), "/bad", &LoopbackServer::Request::target), 4);
}

TEST_F(ProgressTest, AClockAnswerThatTheCalendarCantHoldIsUnreadable) {
    Launch();
    Calendar::Set(Calendar::UtcNow(), TimeSpan::FromHours(-5));
    const auto answer = [](const char* time) {
        return ParseWorldClock(fmt::format(R"({{"currentDateTime": "{}"}})", time));
    };
    // Five hours behind UTC, 02:00 on the calendar's first day would be 21:00 on the day before
    // it. The second answer is already out of range in UTC. 05:00 lands exactly on the first
    // instant and is accepted.
    EXPECT_FALSE(answer("0001-01-01T02:00+00:00"));
    EXPECT_FALSE(answer("0001-01-01T00:00+14:00"));
    EXPECT_EQ(answer("0001-01-01T05:00+00:00"), DateTime{});
}

TEST_F(ProgressTest, BalancesStayInRangeAndTwentyBlueprintsEarnTheAchievement) {
    StartServices();
    ScoreManager::UpdateCoinBalance(30);
    ScoreManager::UpdateCoinBalance(std::numeric_limits<int>::min());
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    ScoreManager::SetCoinBalance(std::numeric_limits<int>::max() - 1);
    // The plain sum would overflow an int, so the balance has to stop at the highest value.
    ScoreManager::UpdateCoinBalance(5);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), std::numeric_limits<int>::max());

    ScoreManager::UpdateBluePrintBalance(20);
    EXPECT_FALSE(Prefs::HasKey(Q::ACH_Blueprint_collector)) << "signed out";
    GameServicesHelper::authenticate();
    Step(2);
    // Signed in, a balance of 25 leaves no mark; the key appears when the balance comes down to
    // exactly 20.
    ScoreManager::UpdateBluePrintBalance(5);
    EXPECT_FALSE(Prefs::HasKey(Q::ACH_Blueprint_collector));
    ScoreManager::UpdateBluePrintBalance(-5);
    EXPECT_TRUE(Prefs::HasKey(Q::ACH_Blueprint_collector));
}

TEST_F(ProgressTest, StarsGiveLevelsTitlesChaptersAndCars) {
    StartServices();
    struct Case {
        int stars, level;
        float bar;
        const char* title;
        bool extreme, freeDrive;
    };
    // Ten stars make a level and the remainder fills the bar: 37 stars give level 4 and 0.7. The
    // cases share one launch and rise in stars, so earlier unlocks are still due later.
    for (const Case c : {Case{9, 1, 0.9f, "ROOKIE", false, false},
                         {10, 2, 0, "ROOKIE", false, false},
                         {37, 4, 0.7f, "ROOKIE", true, false},
                         {55, 6, 0.5f, "TALENTED", true, false},
                         {200, 21, 0, "EXPERIENCED", true, true}}) {
        SCOPED_TRACE(c.stars);
        Q::totalStarCount = c.stars;
        EXPECT_FLOAT_EQ(OpenXpBar().XPFillSlider->Value(), c.bar);
        EXPECT_EQ(*Q::totalXPCount, c.level);
        EXPECT_EQ(GameManager::SelectedPlayer()->Variables.GetString("SkillLevel")->Value, c.title);
        EXPECT_EQ(*Q::ChapterUnlocked(GameMode::Extreme), c.extreme);
        EXPECT_EQ(GameManager::Instance()->Worlds().GetItem(3)->IsUnlocked(), c.freeDrive);
        for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
            const bool earned = car._CarName == Q::DefaultCar || (car._UnlockByXP && car._XPValue <= c.level);
            EXPECT_EQ(*Q::CarUnlocked(car._CarName), earned) << car._CarName;
        }
    }
}

TEST_F(ProgressTest, TheXpBarWrapsRoundWhenALevelIsGained) {
    StartServices();
    Scenes::SetActive(Scenes::Create("InterimScreen"));
    // Thirteen stars are level 2 with 0.3 of the bar, below the 0.8 shown before, so the fill has
    // to pass the full mark and start again. The stored value is 0.3 at once, while the slider
    // still shows 0.8 until the movement ends and the glow goes off.
    Q::previousXPFloat = 0.8f;
    Q::previousXP = 0.8f;
    Q::totalStarCount = 13;
    const CalculateXP& bar = OpenXpBar();
    EXPECT_NEAR(*Q::previousXPFloat, 0.3f, 1e-4f);
    EXPECT_NEAR(bar.XPFillSlider->Value(), 0.8f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return !bar.XPBarGlow->ActiveSelf(); }));
    EXPECT_NEAR(bar.XPFillSlider->Value(), 0.3f, 0.02f);
}

TEST_F(ProgressTest, TheGameIsSilentInTheBackground) {
    StartServices();
    Q::MasterVolume = -6;
    GetEngine().SetFocused(false);
    EXPECT_EQ(AudioMixer::Main().GetFloat("MasterVolume"), AudioMixer::kSilence);
    GetEngine().SetFocused(true);
    EXPECT_EQ(AudioMixer::Main().GetFloat("MasterVolume"), -6);
}

}  // namespace
}  // namespace tarnhill
