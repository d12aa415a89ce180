#include "content/services/Achievements.h"
#include "engine/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelTest.h"
#include "game/level/guidance/InGameHUD.h"
#include "game/level/guidance/Pointers.h"
#include "game/state/StoredArray.h"
#include "game/vehicle/controls/Steering.h"
#include "playtest/ScreenReader.h"

namespace tarnhill {
namespace {

class HudTest : public LevelTest {
protected:
    static std::string Message() {
        return Hud().notificationPanel->ActiveSelf() ? Hud().notificationTextCenter->text : "";
    }
    static std::string Banner() { return Hud().rewardPenaltyNotification->ActiveSelf() ? Hud().rewardText->text : ""; }

    /// Where the steering has got to after a key has been held for a while.
    float SteeringAfter(Key key, float seconds) {
        InputFeed::SetKey(key, true);
        RunFor(seconds);
        const float steering = Car().steerAmount;
        InputFeed::SetKey(key, false);
        RunFor(1);
        return steering;
    }
};

TEST_F(HudTest, EachPanelKeepsOneMessageWaiting) {
    Play(1);
    Hud().ShowNotificationPanel("urgent", true);
    Hud().ShowNotificationPanel("dropped", false);
    Hud().ShowNotificationPanel("later", false);
    RunFor(3.8f);
    EXPECT_EQ(Message(), "URGENT");
    RunFor(5);
    EXPECT_EQ(Message(), "LATER");

    for (const char* reason : {"first", "second", "third"}) Hud().ShowRewardPenaltyNotification(-5, reason, false);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Banner(), "FIRST");
    EXPECT_EQ(Hud().coinsRewardText->text, "");
    RunFor(4.2f);
    EXPECT_EQ(Banner(), "THIRD");
    Hud().ShowRewardPenaltyNotification(0, "fourth", false);
    EXPECT_EQ(Banner(), "FOURTH");
    EXPECT_EQ(Hud().coinsRewardText->text, "+0 COINS ADDED");
    RunFor(4.2f);
    EXPECT_EQ(Banner(), "");
}

TEST_F(HudTest, BeltAndEngineArePaidOnceAndOnlyBeforeDriving) {
    Play(1);
    const int coins = ScoreManager::GetCoinBalance();
    // Pausing lets go of the pedals, which isn't driving off unbelted.
    player.Tap("Pause");
    player.Tap("Resume");
    for (const char* control : {"SeatBelt", "SeatBeltOn", "SeatBelt", "Engine"}) player.Tap(control);
    player.Hold("Accelerator", 0.3f);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 40);
    EXPECT_EQ(*QelGameConstants::noOfRulesNotFollowed, 0);

    Play(1);
    player.Hold("Accelerator", 0.3f);
    player.Expect("PLEASE PUT ON YOUR SEATBELTS!!");
    player.Tap("SeatBelt");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 40);
    EXPECT_EQ(*QelGameConstants::noOfRulesNotFollowed, 1);
    EXPECT_EQ(Hands::ControlNamed("Engine"), nullptr);
}

TEST_F(HudTest, KeysWorkEveryControlInBothLayouts) {
    QelGameConstants::IsManualTransmission = true;
    for (DrivingType side : {DrivingType::LEFTHAND, DrivingType::RIGHTHAND}) {
        QelGameConstants::CurrentDrivingType = side;
        Play(2);
        for (ControlType type : {ControlType::STEERING, ControlType::TOUCHBUTTONS, ControlType::TILTACCELEROMETER}) {
            SCOPED_TRACE(testing::Message() << "layout " << int(side) << ", control " << int(type));
            QelGameConstants::CurrentControlType = type;
            Hud().UpdateDrive();
            EXPECT_LT(SteeringAfter(Key::Left, 1.2f), -0.9f);
            EXPECT_GT(SteeringAfter(Key::D, 1.2f), 0.9f);
            EXPECT_NEAR(Car().steerAmount, 0, 0.01f);
            EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
        }
        for (Key key : {Key::B, Key::I, Key::L, Key::Q, Key::G}) player.HoldKey(key);
        EXPECT_TRUE(Hud().seatBeltOn && Hud().engineStarted && Car().isLeftBlinkerOn && Car().reverseGearActive);
        EXPECT_EQ(Car().isUpperHeadlight, 1);
        const Pose start = Car().Owner().GetPose();
        player.HoldKey(Key::Up, 2);
        EXPECT_LT(Dot(Car().Owner().Position() - start.position, start.rotation * kForward), -0.5f);
    }
}

TEST_F(HudTest, AStoredControlOfNoTypeSteersWithTheWheel) {
    Prefs::SetInt("CurrentControl", 7);
    Prefs::SetInt("CurrentDrivingType", -2);
    Play(2);
    EXPECT_TRUE(Hud().LeftSteering->Owner().ActiveInHierarchy());
    EXPECT_LT(SteeringAfter(Key::Left, 1.2f), -0.9f);
}

TEST_F(HudTest, TheAchievementNoticeCoversNoControlOrReadout) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2340, 1080}, {1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.engine.window.width = width;
        options.engine.window.height = height;
        Boot();
        for (DrivingType side : {DrivingType::LEFTHAND, DrivingType::RIGHTHAND}) {
            QelGameConstants::CurrentDrivingType = side;
            Play(2);
            Achievements::ShowUnlocked(QelGameConstants::ACH_SafetyFirst);
            RunFor(1.5f);
            SceneObject* plate = Scenes::Find("AchievementNotice")->Find("Plate");
            ASSERT_TRUE(plate && plate->ActiveInHierarchy());
            const Rect notice = RectTransform::Of(*plate).ScreenRect();

            std::vector<std::pair<std::string, Rect>> covered;
            for (const ScreenReader::Control& control : ScreenReader::Controls()) {
                if (control.area.Overlaps(notice)) covered.emplace_back(control.object->Path(), control.area);
            }
            for (const char* readout : {"Speedometer", "Health", "Tally"}) {
                SceneObject* object = Hud().onScreenUIPanel->Find(readout);
                if (object && RectTransform::Of(*object).ScreenRect().Overlaps(notice))
                    covered.emplace_back(readout, notice);
            }
            // The arrow swings about the compass by about its length, a tenth of the screen's height.
            const Compass* compass = Scenes::FindComponent<Compass>();
            ASSERT_TRUE(compass && compass->Owner().ActiveInHierarchy());
            const Vec3 centre = Camera::Main()->WorldToScreenPoint(compass->Owner().Position());
            const float reach = height / 10.f;
            if (Rect{Vec2(centre) - reach, Vec2(centre) + reach}.Overlaps(notice))
                covered.emplace_back("Compass", notice);
            EXPECT_EQ(covered.size(), 0u) << (covered.empty() ? "" : covered.front().first);
            RunFor(3);
        }
    }
}

TEST_F(HudTest, AtNightTheHeadlightsAreExplainedUntilTheyHaveBeenCycled) {
    for (bool firstNight : {true, false}) {
        StartLevel(*this, 2);
        RenderSettings::CurrentLighting().night = 1;
        GetIntoCar(player);
        ASSERT_EQ(ScreenReader::Shows("SWITCH THEM ON"), firstNight);
        player.Tap("Headlights");
        EXPECT_EQ(ScreenReader::Shows("HIGH BEAM"), firstNight);
        RunFor(7);
        EXPECT_EQ(ScreenReader::Shows("HIGH BEAM"), firstNight);
        player.Tap("Headlights");
        player.Tap("Headlights");
    }
}

TEST_F(HudTest, TheFirstDriveTutorialStaysDoneInEitherStoredForm) {
    Play(2);
    const auto lastPageShows = [this] {
        SceneObject* last = nullptr;
        {
            const BuildScope scope;
            SceneObject& root = SceneObject::Create("Pages");
            InGameHUD& pages = root.Add<InGameHUD>();
            pages.isTutorial = true;
            last = &root.AddChild("Last");
            pages.allPages = {root.AddChild("First"), *last};
        }
        RunFor(1);
        return last->ActiveSelf();
    };
    EXPECT_FALSE(lastPageShows());
    InGameHUD::SetTutorialCompleted(true);
    EXPECT_EQ(StoredArray::Get<bool>("tutorialCompleted"), std::vector{true});
    EXPECT_TRUE(lastPageShows());
    Prefs::SetInt("tutorialCompleted", 1);
    EXPECT_TRUE(lastPageShows());
}

TEST_F(HudTest, EveryWayOfPausingCanBeResumed) {
    const std::pair<std::function<void()>, std::function<void()>> ways[] = {
        {[this] { player.Tap("Pause"); }, [this] { player.Tap("Resume"); }},
        {[this] { player.Back(); }, [this] { player.Back(); }},
        {[this] { player.HoldKey(Key::P); }, [this] { player.HoldKey(Key::P); }},
        {[this] { GetEngine().SetPaused(true), GetEngine().SetPaused(false); }, [this] { player.Tap("Resume"); }},
    };
    for (const auto& [pause, resume] : ways) {
        Play(1);
        pause();
        player.Expect("Paused");
        RunFor(1);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(ControlsShown());
        resume();
        ExpectDrivable();
    }
}

TEST_F(HudTest, ALevelCanBeRestartedAndLeftAtAnyStage) {
    StartLevel(*this, 1);
    RunFor(0.5f);
    player.Back();
    player.WaitFor("Menu");

    // Paused while the driver is still walking to the car.
    StartLevel(*this, 2);
    while (!UIManager::ui) {
        for (const char* button : {"Next", "Start"}) {
            if (Hands::ControlNamed(button)) player.Tap(button);
        }
        Step();
    }
    Step();
    player.Back();
    player.Tap("Restart");
    player.WaitFor("Loading");
    GetIntoCar(player);
    ExpectDrivable();

    player.Back();
    player.Tap("ExitLevel");
    player.WaitFor("Menu");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tarnhill
