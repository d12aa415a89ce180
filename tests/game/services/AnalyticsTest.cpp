/*
 * Checks what the analytics service receives from the game's calls: how parameters are grouped,
 * what happens before the service is ready or if it never is, and how the local file copes with
 * its size limit and a full disk. `TakeAnalytics` hands over the lines received and leaves none
 * behind, so tests also call it to discard earlier events before the part they measure.
 */
#include "engine/online/Online.h"
#include "engine/ui/Button.h"
#include "game/services/analytics/FireAnalyticsEvent.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "playtest/BootedTest.h"
#include "playtest/ScreenSetups.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"
#include "support/FullDisk.h"

namespace tarnhill {
namespace {

using Helper = QelFirebaseHelper;
using Lines = std::vector<std::string>;
using AnalyticsTest = BootedTest;

// Calls that end in `false` hold their parameters back: the three for "start_level" come out as
// one event, after "plain" and the property, once the call with `true` is made. Case matters, so
// "Start_level" stays an event of its own. "never_triggered" has no such call after it and must
// not follow the others out.
void MakeCalls() {
    Helper::LogFireBaseEvent("start_level", "chapter_name", "tarnhill", false);
    Helper::LogFireBaseEvent("start_level", "n", 1, false);
    Helper::LogFireBaseEvent("plain");
    Helper::LogFireBaseEvent("start_level", "n", 0.5f, false);
    Helper::UserProperty("colour", "red");
    Helper::LogFireBaseEvent("Start_level", "a", "b", true);
    Helper::LogFireBaseEvent("never_triggered", "a", "b", false);
}

TEST_F(AnalyticsTest, EventsAreGroupedAlikeBeforeAndAfterTheServiceIsReady) {
    const Lines expected{"plain", "property:colour=red", "start_level chapter_name=tarnhill n=1 n=0.5",
                         "Start_level a=b"};
    const auto lastReceived = [&] {
        const Lines received = TakeAnalytics();
        // Keeps at most the last four lines, so that events from start-up don't matter. With six
        // received, the first two are dropped; with none, the result is empty.
        return Lines(received.end() - std::min(received.size(), expected.size()), received.end());
    };
    StartServices();
    MakeCalls();
    // The service isn't ready until `Settle`, so the calls are held until then.
    EXPECT_EQ(lastReceived(), Lines{});
    Settle();
    EXPECT_EQ(lastReceived(), expected);
    MakeCalls();
    EXPECT_EQ(lastReceived(), expected);
}

TEST_F(AnalyticsTest, NothingReachesAServiceThatNeverBecomesReady) {
    struct Unavailable : LocalAnalytics {
        void CheckDependencies(std::function<void(Status)> done) override { done(Status::Unavailable); }
    };
    Launch();
    Online::Install(std::make_unique<Unavailable>());
    MakeCalls();
    // Time for anything held back to be sent by mistake. The session is still counted, since that
    // doesn't depend on the service.
    RunFor(3);
    EXPECT_EQ(*QelGameConstants::SessionCounter, 1);
    EXPECT_EQ(TakeAnalytics(), Lines{});
}

TEST_F(AnalyticsTest, AGarageButtonSendsItsEventAndRecordsItsSource) {
    StartServices();
    Settle();
    const auto& sender = Start<FireGarageOpenEvent>([](FireGarageOpenEvent& event) {
        event.Owner().Add<Button>();
        event.EventLabel = "options", event.EventParameter = "garage", event.EventValue = "home_screen";
    });
    sender.Sibling<Button>()->onClick.Raise();
    EXPECT_EQ(TakeAnalytics().back(), "options garage=home_screen");
    EXPECT_EQ(*QelGameConstants::garageSource, "home_screen");
}

TEST_F(AnalyticsTest, LeavingForTheGarageReportsTheLevelAsAbandoned) {
    Boot();
    StartLevel(*this, 1);
    ScriptedPlayer player{*this};
    GetIntoCar(player);
    for (const char* control : {"Pause", "Settings"}) player.Tap(control);
    player.Back();
    // Drops what the pause and settings screens sent, so that the count covers only the departure.
    TakeAnalytics();
    for (const char* control : {"Garage", "Yes"}) player.Tap(control);
    ASSERT_TRUE(WaitForScene("Garage"));
    RunFor(1);
    const auto isAbandonment = [](const std::string& event) { return Contains(event, "=abandoned_pause_garage"); };
    EXPECT_EQ(std::ranges::count_if(TakeAnalytics(), isAbandonment), 1);
}

TEST_F(AnalyticsTest, TheLocalFileIsRotated) {
    StartServices();
    // Seven lines of half the limit make three and a half limits. One line stays in the current
    // file and the older file holds less than two limits, so the earliest lines must have been
    // dropped.
    const std::string big(LocalAnalytics::kMaxFileBytes / 2, 'x');
    for (int i = 0; i < 7; ++i) Online::Analytics().SetUserProperty("big", big);
    EXPECT_EQ(TakeAnalytics().size(), 1u);
    EXPECT_LT(Files::Size(Files::DataPath(LocalAnalytics::kOlderFile)).value(), 2 * LocalAnalytics::kMaxFileBytes);
}

TEST_F(AnalyticsTest, EventsThatCantBeWrittenAreReportedOnceAWhile) {
    StartServices();
    Settle();
    const auto failures = [&] { return CountLogged("Analytics can't be written"); };
    for (int round = 1; round <= 2; ++round) {
        TakeAnalytics();
        {
            // The disk is full only within this block. Two batches fail in it but add one report,
            // and the batch written afterwards ends the quiet spell, so that the next round's
            // failure is reported again.
            const FullDisk full;
            MakeCalls();
            MakeCalls();
        }
        EXPECT_EQ(failures(), round);
        EXPECT_EQ(TakeAnalytics(), Lines{});
        MakeCalls();
        EXPECT_EQ(failures(), round);
        EXPECT_FALSE(TakeAnalytics().empty());
    }
}

}  // namespace
}  // namespace tarnhill
