/*
 * Checks the hourly and daily challenges: progress from play, rewards, expiry, relaunches and the
 * replacement of their table. Each test starts from a booted game with the menu open, and booting
 * again stands for a relaunch, so whatever must survive has to come from storage. Progress comes
 * in through reported events or a real drive, and is read back from the manager or from the text
 * on screen. The last test leaves the game aside and edits the challenge document directly.
 */
#include "engine/core/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/challenges/GameEventsManager.h"
#include "game/level/pickups/Collectibles.h"
#include "game/state/ScoreManager.h"
#include "playtest/GameTest.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"
#include "tools/GameEventsData.h"

namespace tarnhill {
namespace {

class Challenges : public GameTest {
protected:
    Challenges() { OpenMenu(); }

    // Also used in the middle of a test as a relaunch: it boots anew and waits until the menu
    // scene is there.
    void OpenMenu() {
        Boot();
        player.Open("Menu");
        player.WaitFor("Tarnhill_Menu");
    }
    static GameEventsManager& Manager() { return *GameEventsManager::instance; }

    ScriptedPlayer player{*this};
};

TEST_F(Challenges, DrivingCompletesOneAndItsRewardIsPaidOnceAfterARelaunch) {
    player.Expect("Drive 1 mile ");  // Not "miles".
    // One drive may not cover the mile, so levels are played until the challenge is complete. The
    // limit of four plays turns missing progress into a failure instead of an endless loop.
    for (int plays = 0; !Manager().currentHourlyEvent()->isEventCompleted(); ++plays) {
        ASSERT_LT(plays, 4);
        StartLevel(*this, 5);
        ASSERT_TRUE(DriveLevel(*this).won);
        player.WaitFor("InterimScreen");
    }
    EXPECT_GT(Manager().currentDailyEvent()->currentValue, 0);

    OpenMenu();
    // Read after the relaunch and before the claim, so the difference of 150 is the reward alone.
    // The second tap has to fail, as the next challenge has taken the place of the claimed one.
    const int coins = ScoreManager::GetCoinBalance();
    player.Tap("ClaimHourly");
    player.Expect("Collect 1 Blueprint ");
    EXPECT_THROW(player.Tap("ClaimHourly"), std::runtime_error);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 150);
}

TEST_F(Challenges, ABlueprintTakenInALevelCountsForTheCurrentOne) {
    // Picks the blueprint challenge before booting, so the menu comes up with it as the current
    // one.
    GameEventsManager::currentHourlyEventIndex = 1;
    OpenMenu();
    player.Expect("Collect 1 Blueprint ");
    BlueprintCollector* blueprint = nullptr;
    {
        const BuildScope building;
        blueprint = &SceneObject::Create("Blueprint").Add<BlueprintCollector>();
    }
    Step();
    blueprint->CollectBluePrint();
    EXPECT_TRUE(Manager().currentHourlyEvent()->isEventCompleted());
}

TEST_F(Challenges, OneThatIsUnderWayCountsAfterARelaunchBeforeItsWidgetIsSeen) {
    GameEventsManager::Report(GameEventType::Distance, 30);
    RunFor(0.5f);
    // Boots without opening the menu, so no widget has been shown when the second report arrives.
    // The stored 30 and the new 20 must still add up to 50.
    Boot();
    GameEventsManager::Report(GameEventType::Distance, 20);
    EXPECT_EQ(Manager().currentHourlyEvent()->currentValue, 50);
}

TEST_F(Challenges, AnExpiredOneGivesWayAfterThePauseAndTheCycleWraps) {
    // Moves the clock to the exact finish time. A pause of a minute is then counted down before
    // the next challenge takes over, so 61 seconds are enough to pass it.
    Calendar::Set(Manager().currentHourlyEvent()->EventFinishTime);
    player.Expect("00:00:59");
    RunFor(61);
    EXPECT_EQ(Manager().currentHourlyEvent()->EventId, 2);
    // From the second of six challenges, five skips go 3, 4, 5, 6 and back to 1, which must be
    // running again.
    for (int skip = 0; skip < 5; ++skip) player.Tap("SkipHourly");
    EXPECT_TRUE(Manager().currentHourlyEvent()->EventId == 1 && Manager().currentHourlyEvent()->isEventRunning());
    EXPECT_FALSE(Prefs::HasKey("GEBlueprints2_finish"));
}

TEST_F(Challenges, OnlyASoundNewerTableReplacesTheStoredOne) {
    const auto table = [](const char* version, const char* hourly) {
        return std::string(R"({"DailyEventList": [], "Version": ")") + version + R"(", "HourlyEventList": [)" + hourly +
               "]}";
    };
    const char* row =
        R"({"RewardType": "KEYS", "RewardValue": 2, "EventType": "Keys", "ValueToCheck": 3.9, "EventDuration": 60})";
    // A position that exists in the stored table of six but not in the new one of a single row.
    // The menu must still find a challenge to show after the switch.
    GameEventsManager::currentHourlyEventIndex = 4;
    // In turn: a sound table that isn't newer, a row with fields left out, a row that isn't an
    // object, and text that isn't valid JSON. None may touch the six stored rows.
    for (const std::string& bad :
         {table("1.1", row), table("2", R"({"RewardType": "KEYS"})"), table("2", "7"), std::string("[")}) {
        Manager().PopulateValues(bad);
        EXPECT_EQ(Manager().HourlyEventList.size(), 6u) << bad;
    }
    Manager().PopulateValues(table("1.2", row));
    OpenMenu();
    // The 3.9 in the row is cut down to 3, not rounded up. The empty daily list means that no
    // daily widget is there at all.
    player.Expect("Collect 3 Keys");
    EXPECT_FALSE(Scenes::Find("DailyChallenge"));
}

TEST(GameEventsData, EditsGoBackIntoTheDocumentInItsOwnUnits) {
    GameEventsData data{
        *Json::Parse(R"({"Version": 1, "1": {"EventType": "Distance", "ValueToCheck": 3}, "2": {}, "End": 0})")};
    data.LoadValues();
    ASSERT_EQ(data.events.size(), 2u);
    // Dropping the event must take its row "2" out of the document, while the distance in row "1"
    // comes back as the 3 it was read from. "Version" and "End" aren't rows, hence the two events
    // above.
    data.events.pop_back();
    data.UpdateValues();
    EXPECT_EQ(data.document["1"]["ValueToCheck"].AsInt(), 3);
    EXPECT_FALSE(data.document.Has("2"));
}

}  // namespace
}  // namespace tarnhill
