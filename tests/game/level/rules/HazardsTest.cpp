/*
 * Checks what road hazards do to time, fines, grip and the brake pedal. Most tests make a single
 * trigger and report contacts to it by hand through RuleTest; hazards that open a dialog stop
 * time, and AnswerFrozenDialog() must clear it before the test goes on. BrakeFailureLesson instead
 * plays a whole lesson with the test driver and takes the controls over near its end.
 */
#include <filesystem>

#include "content/levels/Course.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/hazards/BrakeFailure.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/level/hazards/TollBooth.h"
#include "game/level/rules/EnforcementCameras.h"
#include "game/level/rules/RuleTest.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/Fingers.h"

namespace tarnhill {
namespace {

using Vantrel::DialogManager;

class HazardTest : public RuleTest {
protected:
    // Time must stand at 0 while the dialog is open and run at 1 two steps after the answer. A
    // failed assertion here leaves only this helper, not the calling test.
    void AnswerFrozenDialog() {
        ASSERT_TRUE(RunUntil(DialogManager::IsAnyDialogOpen, 5));
        EXPECT_EQ(Time::Scale(), 0);
        DialogManager::Instance()->Topmost()->DoneOk();
        Step(2);
        EXPECT_EQ(Time::Scale(), 1);
    }

    TollBooth_Trigger& MakeBooth() {
        // Turned before it starts, so booth and car face the same way however the lesson has
        // placed the car.
        return Make<TollBooth_Trigger>([](auto& booth) { booth.Owner().SetRotation(Car().Owner().Rotation()); });
    }
};

TEST_F(HazardTest, SpeedCameraSlowsTimeAndBooksTheFine) {
    auto& camera = Make<PhotoEnforced_Trigger>([](auto& trigger) { trigger.allowedSpeedLimit = 40; });
    // The limit itself is still allowed; 41 is the first speed fined. Pass() reports two stays, so
    // one broken rule also shows that a visit is booked once.
    Pass(camera, 40);
    EXPECT_EQ(Time::Scale(), 1);
    Pass(camera, 41);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    AnswerFrozenDialog();
    EXPECT_EQ(TakeBroken(), 1);
    EXPECT_EQ(*QelGameConstants::totallevelCoinsDeducted, 20);
}

TEST_F(HazardTest, TollIsAskedOncePerVisitAndAgainInTheNextLevel) {
    TollBooth_Trigger& booth = MakeBooth();
    for (int visit = 0; visit < 2; ++visit) {
        // Leaving first closes the previous visit, so the next stay asks again, while a second
        // stay in the same visit must not.
        Leave(booth);
        Stay(booth);
        AnswerFrozenDialog();
        Stay(booth);
        EXPECT_FALSE(DialogManager::IsAnyDialogOpen());
    }
    Begin();
    Stay(MakeBooth());
    AnswerFrozenDialog();
}

TEST_F(HazardTest, BrakeFailureTakesThePedalAndGivesTheAntiLockSettingBack) {
    const auto fail = [this] {
        // The short delay brings the dialog up almost at once.
        Enter(Make<BrakeFail_Trigger>([](auto& trigger) { trigger.PopUpDelay = 0.01f; }));
        AnswerFrozenDialog();
        EXPECT_FALSE(QelGameConstants::ABSOn);
    };
    fail();
    Begin();
    EXPECT_TRUE(QelGameConstants::ABSOn);

    // A killed app runs no teardown: it leaves the store as it is at this moment.
    fail();
    const TempFolder killed;
    std::filesystem::copy(options.engine.dataFolder, killed.Path(), std::filesystem::copy_options::recursive);
    options.engine.dataFolder = killed.Path();
    Boot();
    EXPECT_TRUE(QelGameConstants::ABSOn);
    // Ends the game while the copied folder it runs on still exists.
    Quit();
}

TEST_F(HazardTest, AfterABrakeFailureThePedalIsDeadWhileTheCarRollsOnButBacksItOutAtRest) {
    ScriptedPlayer player{*this};
    for (const char* control : {"SeatBelt", "Engine"}) player.Tap(control);
    Enter(Make<BrakeFail_Trigger>([](auto& trigger) { trigger.PopUpDelay = 0.01f; }));
    AnswerFrozenDialog();
    const Button& pedal = *UIManager::ui->brakeButton();

    player.Hold("Accelerator", 3);
    EXPECT_FALSE(pedal.IsInteractable());
    // Nothing brakes the car, so it gets up to 60 seconds to roll out.
    ASSERT_TRUE(RunUntil([&] { return Car().speed < 1; }, 60));
    EXPECT_TRUE(pedal.IsInteractable());

    const Vec3 nose = Car().Owner().Forward(), before = Car().Owner().Position();
    player.Hold("Brake", 4);
    // Movement measured along the old nose direction: below -2 means more than 2 units backwards,
    // so the pedal reverses the car.
    EXPECT_LT(Dot(Car().Owner().Position() - before, nose), -2);
    EXPECT_TRUE(pedal.IsInteractable());
    player.Hold("Accelerator", 4);
    EXPECT_FALSE(pedal.IsInteractable());
}

TEST_F(HazardTest, SkidZoneRestoresTheGripAndFireHouseCountsEveryStandingStep) {
    const float grip = Car().carSetting.stiffness;
    auto& skid = Make<SkidSign>();
    Enter(skid);
    // Grip drops from 20 upwards and returns below that even inside the zone. The last speed
    // leaves the car on low grip, so the check after Leave() shows a real restoration.
    for (float speed : {20.f, 19.f, 30.f}) {
        Stay(skid, speed);
        EXPECT_EQ(Car().carSetting.stiffness, speed < 20 ? grip : 0.5f);
    }
    Leave(skid);
    EXPECT_EQ(Car().carSetting.stiffness, grip);

    auto& fireHouse = Make<FireHouse_Trigger>();
    // Pass() contains two stays: at 1.1 the car counts as moving and adds nothing, at 1 each stay
    // adds one.
    Pass(fireHouse, 1.1f);
    Pass(fireHouse, 1);
    EXPECT_EQ(TakeBroken(), 2);
}

class BrakeFailureLesson : public GameTest {};

// Lesson 42 from the start, driven by the test driver until the car is about to enter the escape lane.
TEST_F(BrakeFailureLesson, ACarThatRunsIntoABarrierBacksOutAndStillComesToRestOnTheGravel) {
    Boot();
    StartLevel(*this, 42);
    // Each call uses a new driver, which takes a step whenever the goal isn't met yet; the comma
    // expression makes that step count as "not done".
    const auto driveUntil = [this](const std::function<bool()>& done) {
        TestDriver driver;
        return RunUntil([&] { return done() || (driver.Step(), false); }, 200);
    };
    const auto along = [] {
        return Course::current->guide.Project(GamePlayManager::gameManager->myCar->Owner().Position(), 400);
    };
    // The course may not exist yet while the lesson loads, so it is tested first.
    ASSERT_TRUE(driveUntil([&] { return Course::current && along() > Course::current->guide.Length() - 56; }));

    // A finger pulls the wheel round to full lock, and lets go once the car is stuck.
    ScriptedPlayer player{*this};
    Fingers hand;
    // The finger's hold on the wheel has to be renewed in every frame.
    const auto steerHard = [&hand] {
        hand.BeginFrame();
        hand.TurnWheelTo(1);
    };
    InputFeed::SetKey(Key::Up, true);
    // The condition is never true, so this just steers for one full second with the accelerator
    // key down.
    RunUntil([&] { return steerHard(), false; }, 1);
    InputFeed::SetKey(Key::Up, false);
    ASSERT_TRUE(RunUntil([&] { return steerHard(), GamePlayManager::gameManager->myCar->speed < 1; }));
    hand.LetGo();
    RunFor(1);  // The wheel comes back from full lock.
    const float stuckAt = along();
    ASSERT_FALSE(*GamePlayManager::gameOver);

    player.HoldKey(Key::Down, 4);
    EXPECT_LT(along(), stuckAt - 5);
    // A new driver takes over from wherever the car has backed to and must still finish the
    // lesson.
    EXPECT_TRUE(driveUntil([] { return *GamePlayManager::gameOver; }));
    player.WaitFor("InterimScreen");
}

}  // namespace
}  // namespace tarnhill
