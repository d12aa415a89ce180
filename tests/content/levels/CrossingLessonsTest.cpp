/*
 * Brings a lesson to a chosen moment and then checks the banner, dialog or caption that follows.
 * DriveInto comes first in most of the tests, as it boots the game, starts the lesson and begins
 * to record banners; after it the tests place the car by hand with PutCar. ExpectLossCaption then
 * waits for the damage value to run out and reads why the lesson was lost.
 */
#include "content/levels/Course.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hazards/TollBooth.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"
#include "playtest/driver/TestDriver.h"

namespace tarnhill {
namespace {

class CrossingLessonsTest : public GameTest {
protected:
    /// Lets the test driver go so far along the lesson's route.
    void DriveInto(int lesson, const std::function<bool(float progress)>& isThere) {
        Boot();
        StartLevel(*this, lesson);
        // Local to this function, so it steers no more once the moment is reached, and the car is
        // left to the test.
        TestDriver driver(false);
        const auto driveOn = [&] {
            driver.Step();
            return isThere(driver.Progress());
        };
        ASSERT_TRUE(RunUntil(driveOn, 150)) << driver.Status();
        // Subscribed only on arrival, so banners from the drive there aren't recorded. Each new
        // one replaces the last.
        UIManager::ui->BannerShown.Subscribe(&listener, [this](int, const std::string& words) { banner = words; });
    }

    static bool IsShown(const char* name) {
        const SceneObject* object = Course::current->Owner().FindDescendant(name);
        return object && object->ActiveInHierarchy();
    }

    static void PutCar(const Pose& pose) {
        PlayerCar()->myRigidbody->Halt();
        // Adds the car's present height to that of the pose. At a pose on level zero the height
        // stays as it is, however often the car is put there.
        PlayerCar()->Owner().SetPose({pose.position + kUp * PlayerCar()->Owner().Position().y, pose.rotation});
    }

    void ExpectLossCaption(const char* caption) {
        ASSERT_TRUE(RunUntil([] { return GamePlayManager::gameManager->CurrentDamage() <= 0; }, 10));
        player.Tap("NoThanks");
        player.Expect(caption);
    }

    ScriptedPlayer player{*this};
    const Object listener;
    std::string banner;
};

const City::Way& Way(const char* name) { return City::Roads().WayNamed(name); }

TEST_F(CrossingLessonsTest, StandingOnTheTracksEndsWithTheTrainsCaption) {
    DriveInto(15, [](float) { return IsShown("Red Lights"); });
    const Pose crossing = City::Roads().CrossingNamed("Orchard Level Crossing").pose;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The car is put back at each check, so it can't roll off the crossing before the
            // damage runs out.
            if (GamePlayManager::gameManager->CurrentDamage() <= 0) return true;
            PutCar(crossing);
            return false;
        },
        10));
    ExpectLossCaption("hit by a train");
}

TEST_F(CrossingLessonsTest, RunningIntoAPupilEndsWithThePedestriansCaption) {
    DriveInto(18, [](float) { return IsShown("School Bus Zone"); });
    const SceneObject& pupil = *Course::current->Owner().FindDescendant("Pedestrian");
    const Pose before = Way("C5-B5").LanePose(10);
    PutCar(before);
    RunFor(5);
    // Three metres past the pupil along the lane and turned about, so that the car faces the
    // pupil. At 6 m/s it covers that gap in about half a second. The speed must be set after
    // PutCar, which halts the car.
    PutCar({Flat(pupil.Position()) + before.rotation * kForward * 3.f, before.rotation * Euler(0, 180, 0)});
    PlayerCar()->myRigidbody->velocity = PlayerCar()->Owner().Forward() * 6.f;
    ExpectLossCaption("You hit a pedestrian");
}

TEST_F(CrossingLessonsTest, TheTracksAreNeitherDrivenAlongNorTurnedAcross) {
    DriveInto(15, [](float progress) { return progress > 5; });
    PutCar(Turned(Moved(City::Roads().CrossingNamed("Orchard Level Crossing").pose, kRight * 8.f), 90));
    EXPECT_TRUE(RunUntil([this] { return banner == "DON'T DRIVE ON TRACKS!"; }, 8)) << banner;

    // First the car appears in C2-C3 without having been in B2-C2, which must not count as the
    // turn. The loop then visits both ways in order, and that must.
    PutCar(Way("C2-C3").LanePose(2));
    RunFor(5);
    EXPECT_NE(banner, "NO LEFT TURN ACROSS TRACKS!") << "only the turn from Railway Street is banned";
    for (const Pose& pose : {Way("B2-C2").LanePose(-2), Way("C2-C3").LanePose(2)}) {
        PutCar(pose);
        RunFor(0.3f);
    }
    EXPECT_TRUE(RunUntil([this] { return banner == "NO LEFT TURN ACROSS TRACKS!"; }, 8)) << banner;
}

TEST_F(CrossingLessonsTest, TrafficPassesTheTollFreeAndTheDriverIsAsked) {
    bool hasOpenedForTraffic = false;
    DriveInto(21, [&](float) {
        // Remembers an opening at any time during the drive, because the flag has to be false
        // again by the time the driver is asked.
        hasOpenedForTraffic |= *TollBooth_Trigger::isTollPaid;
        return Vantrel::DialogManager::IsAnyDialogOpen();
    });
    EXPECT_TRUE(hasOpenedForTraffic);
    EXPECT_FALSE(*TollBooth_Trigger::isTollPaid);
}

TEST_F(CrossingLessonsTest, ThePracticeLineForgivesAndTheNextOneLosesTheLesson) {
    Boot();
    StartLevel(*this, 46);
    const LevelResult result = DriveLevel(*this, {.careless = true});
    EXPECT_FALSE(result.won);
    // The place shows which line cost the lesson: the car must have ended within 8 m of the stop
    // line of B5-C5.
    EXPECT_LT(Distance(PlayerCar()->Owner().Position(), Way("B5-C5").StopLine().position), 8) << result.ToJson();
}

}  // namespace
}  // namespace tarnhill
