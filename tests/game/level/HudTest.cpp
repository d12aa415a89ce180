/*
 * Works the HUD of a level by buttons, keys and direct calls, and checks what it shows and how the
 * car answers. Play starts a level; panels are then read through Message and Banner, which give an
 * empty text for a hidden one. Keys stay down in the input feed until they are cleared, so a test
 * holds one over simulated time, reads the steering and lets go again. Settings are written first
 * and take effect through a new level, a new launch or UpdateDrive.
 */
#include "content/services/Achievements.h"
#include "engine/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/LevelTest.h"
#include "game/level/guidance/InGameHUD.h"
#include "game/level/guidance/Pointers.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/state/StoredArray.h"
#include "game/vehicle/controls/Steering.h"
#include "game/vehicle/traffic/TrafficVolumes.h"
#include "playtest/ScreenReader.h"

namespace tarnhill {
namespace {

class HudTest : public LevelTest {
protected:
    // The text alone doesn't tell whether it can be seen, so a hidden panel reads as empty.
    static std::string Message() {
        return Hud().notificationPanel->ActiveSelf() ? Hud().notificationTextCenter->text : "";
    }
    static std::string Banner() { return Hud().rewardPenaltyNotification->ActiveSelf() ? Hud().rewardText->text : ""; }

    /// Where the steering has got to after a key has been held for a while.
    float SteeringAfter(Key key, float seconds) {
        InputFeed::SetKey(key, true);
        RunFor(seconds);
        // Read while the key is still down, as the wheel starts back once it is released. The wait
        // afterwards lets the next call begin from the centre.
        const float steering = Car().steerAmount;
        InputFeed::SetKey(key, false);
        RunFor(1.2f);  // The wheel's own return takes a second from full lock.
        return steering;
    }
};

TEST_F(HudTest, EachPanelKeepsOneMessageWaiting) {
    Play(1);
    Hud().ShowNotificationPanel("urgent", true);
    Hud().ShowNotificationPanel("dropped", false);
    // There is room for one waiting message, so this one replaces "dropped". The urgent one still
    // shows after 3.8 seconds, and after 8.8 it has given way.
    Hud().ShowNotificationPanel("later", false);
    RunFor(3.8f);
    EXPECT_EQ(Message(), "URGENT");
    RunFor(5);
    EXPECT_EQ(Message(), "LATER");

    // The reward banner keeps one waiting in the same way: the third pushes out the second. While
    // the banner is up, the message panel is hidden.
    for (const char* reason : {"first", "second", "third"}) Hud().ShowRewardPenaltyNotification(-5, reason, false);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Banner(), "FIRST");
    EXPECT_EQ(Hud().coinsRewardText->text, "");
    RunFor(4.2f);
    EXPECT_EQ(Banner(), "THIRD");
    // Shown at once in place of the third. An amount of 0 is still spelt out as coins added,
    // whereas -5 left that line empty.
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
    // The belt goes on, off and on again, then the engine starts. The 40 coins are for both
    // together, so the second fastening earns nothing.
    for (const char* control : {"SeatBelt", "SeatBeltOn", "SeatBelt", "Engine"}) player.Tap(control);
    player.Hold("Accelerator", 0.3f);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 40);
    EXPECT_EQ(*QelGameConstants::noOfRulesNotFollowed, 0);

    // This time the car moves off before the belt is on. Fastening it afterwards pays nothing, and
    // one broken rule is counted.
    Play(1);
    player.Hold("Accelerator", 0.3f);
    player.Expect("PLEASE PUT ON YOUR SEATBELTS!!");
    player.Tap("SeatBelt");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 40);
    EXPECT_EQ(*QelGameConstants::noOfRulesNotFollowed, 1);
    // Once the car has moved off, the engine's button is gone and can't be paid for either.
    EXPECT_EQ(Hands::ControlNamed("Engine"), nullptr);
}

// The wheel, the car and the traffic know nothing of the HUD; it hears them.
TEST_F(HudTest, TheHudHearsTheWheelTheCarsBeamAndTheTraffic) {
    Play(1);
    SceneObject* overlay = Hud().tutorialPanel();
    ASSERT_TRUE(IsShown(overlay));
    player.Tap("Wheel");
    EXPECT_FALSE(IsShown(overlay));

    // Each call moves on one step, dipped, high and off, and the button's picture has to keep up.
    for (const Sprite* picture : {&Hud().headlightDipper, &Hud().headlightUpper, &Hud().headlightOff}) {
        Hud().ToggleUpperDipper();
        EXPECT_EQ(Hud().headlightButtonImage->sprite, *picture);
    }

    // Raised by hand on the traffic's own event, so no emergency vehicle is needed. The banner
    // puts the text in capitals.
    AIBehaviour::EmergencyVehicleBlocked->Raise("Emergency Signal!");
    EXPECT_EQ(Banner(), "EMERGENCY SIGNAL!");
}

TEST_F(HudTest, KeysWorkEveryControlInBothLayouts) {
    QelGameConstants::IsManualTransmission = true;
    for (DrivingType side : {DrivingType::LEFTHAND, DrivingType::RIGHTHAND}) {
        QelGameConstants::CurrentDrivingType = side;
        // The driving side takes a new level, while the control type can change during one, with
        // UpdateDrive to lay the controls out again.
        Play(2);
        for (ControlType type : {ControlType::STEERING, ControlType::TOUCHBUTTONS, ControlType::TILTACCELEROMETER}) {
            SCOPED_TRACE(testing::Message() << "layout " << int(side) << ", control " << int(type));
            QelGameConstants::CurrentControlType = type;
            Hud().UpdateDrive();
            // Left is negative and right positive. One arrow and one letter are tried, as both
            // sets of keys must steer.
            EXPECT_LT(SteeringAfter(Key::Left, 1.2f), -0.9f);
            EXPECT_GT(SteeringAfter(Key::D, 1.2f), 0.9f);
            // The wait in SteeringAfter is long enough for all three control types to come back to
            // the centre.
            EXPECT_NEAR(Car().steerAmount, 0, 0.01f);
            EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
        }
        // Five keys, five results: belt, engine, left blinker, reverse gear and the headlights one
        // step on.
        for (Key key : {Key::B, Key::I, Key::L, Key::Q, Key::G}) player.HoldKey(key);
        EXPECT_TRUE(Hud().seatBeltOn && Hud().engineStarted && Car().isLeftBlinkerOn && Car().reverseGearActive);
        EXPECT_EQ(Car().isUpperHeadlight, 1);
        const Pose start = Car().Owner().GetPose();
        player.HoldKey(Key::Up, 2);
        // The way travelled is measured along the car's first heading. It must be negative, since
        // the accelerator drives backwards in reverse gear.
        EXPECT_LT(Dot(Car().Owner().Position() - start.position, start.rotation * kForward), -0.5f);
    }
}

TEST_F(HudTest, ASteeringKeySteersGentlyAtTownSpeedAndQuicklyAtACrawl) {
    // Where the steering is when a tap of a quarter of a second ends, and a quarter of a second later.
    const auto tap = [this] {
        InputFeed::SetKey(Key::Right, true);
        RunFor(0.25f);
        InputFeed::SetKey(Key::Right, false);
        const float atRelease = Car().steerAmount;
        RunFor(0.25f);
        return std::pair{atRelease, Car().steerAmount};
    };
    for (ControlType type : {ControlType::STEERING, ControlType::TOUCHBUTTONS}) {
        SCOPED_TRACE(testing::Message() << "control " << int(type));
        QelGameConstants::CurrentControlType = type;
        // A new level for each control type, as the one before leaves the car moving.
        Play(4);
        const auto [still, stillAfter] = tap();
        EXPECT_GT(still, 0.25f);
        // The wheel returns as it does when a finger lets go, by 50 degrees in that time; the buttons at once.
        EXPECT_NEAR(stillAfter, type == ControlType::STEERING ? still - 0.25f : 0, 0.06f);

        InputFeed::SetKey(Key::Up, true);
        // The limit is 8 metres per second, converted to the unit of Car().speed. The accelerator
        // stays down during the tap, so that the car keeps its speed.
        ASSERT_TRUE(RunUntil([] { return Car().speed > 8 * VehicleControl::kSpeedPerMetrePerSecond; }, 10));
        const float heading = Car().Owner().EulerAngles().y;
        const auto [moving, movingAfter] = tap();
        InputFeed::SetKey(Key::Up, false);
        EXPECT_GT(moving, 0.05f);
        EXPECT_LT(moving, 0.15f);
        // Exactly 0 for the wheel as well: it returns by 0.25 in this time, more than the 0.15
        // that the tap may have reached.
        EXPECT_EQ(movingAfter, 0);
        // A lane's correction, not a turn towards the houses.
        EXPECT_LT(std::abs(DeltaAngle(heading, Car().Owner().EulerAngles().y)), 5);
    }
}

TEST_F(HudTest, AStoredControlOfNoTypeSteersWithTheWheel) {
    // One number above the known types and one below, put straight into the store. Both must fall
    // back, to the wheel and to its place on the left.
    Prefs::SetInt("CurrentControl", 7);
    Prefs::SetInt("CurrentDrivingType", -2);
    Play(2);
    EXPECT_TRUE(Hud().LeftSteering->Owner().ActiveInHierarchy());
    EXPECT_LT(SteeringAfter(Key::Left, 1.2f), -0.9f);
}

TEST_F(HudTest, NeitherTheBannerNorANoticeCoversTheWayAtAnyScreenShape) {
    // Brings up the banner, an achievement and a toast at the same time. The assertion makes sure
    // that they really show, since a screen without them would have no faults to find.
    const auto showAll = [this] {
        QelAdHelper::ToggleBanner(true);
        Achievements::ShowUnlocked(QelGameConstants::ACH_SafetyFirst);
        Device::ShowToast("Signed in to the games service. Your achievements are saved with your profile.");
        RunFor(1.5f);
        ASSERT_TRUE(Scenes::Find("Banner") && Scenes::Find("AchievementNotice")->Find("Plate")->ActiveInHierarchy());
    };
    // 4:3, 16:10, 16:9, 19.5:9 and 21:9.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2560, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        options.engine.window.width = width;
        options.engine.window.height = height;
        // The window's shape is fixed at the launch, so each size needs its own, and the banner
        // has to be requested anew.
        Boot();
        QelAdHelper::RequestBanner();
        for (DrivingType side : {DrivingType::LEFTHAND, DrivingType::RIGHTHAND}) {
            QelGameConstants::CurrentDrivingType = side;
            Play(2);
            ASSERT_TRUE(Scenes::FindComponent<Compass>()->Owner().ActiveInHierarchy());
            Hud().ShowBlinkersNotification();
            Hud().ShowNotificationPanel("Turn left at the junction", false);
            showAll();
            EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
            // A second look with the reward banner up, as it takes the place of the message panel.
            Hud().ShowRewardPenaltyNotification(-5, "No indicator", false);
            RunFor(1);
            EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
            RunFor(3);
        }
        OpenHomeMenu(player);
        player.Tap("GarageTab");
        player.WaitFor("Garage");
        showAll();
        EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
    }
}

TEST_F(HudTest, AtNightTheHeadlightsAreExplainedUntilTheyHaveBeenCycled) {
    // The first night ends with the headlights cycled once through, so the second must start
    // without the explanation.
    for (bool firstNight : {true, false}) {
        StartLevel(*this, 2);
        // Darkened before the player gets in, so that it is already night when the controls
        // appear.
        RenderSettings::CurrentLighting().night = 1;
        GetIntoCar(player);
        ASSERT_EQ(ScreenReader::Shows("SWITCH THEM ON"), firstNight);
        player.Tap("Headlights");
        EXPECT_EQ(ScreenReader::Shows("HIGH BEAM"), firstNight);
        // The hint has no time limit: seven seconds later it still stands, and only the two taps
        // that complete the cycle of three end it.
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
            // The block ends the scope before time runs on, and by then the tutorial flag and the
            // pages are filled in.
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
    // With nothing stored the pages begin at the first. Afterwards the same name holds the flag
    // first as an array and then as a plain integer, and either must lead to the last page.
    EXPECT_FALSE(lastPageShows());
    InGameHUD::SetTutorialCompleted(true);
    EXPECT_EQ(StoredArray::Get<bool>("tutorialCompleted"), std::vector{true});
    EXPECT_TRUE(lastPageShows());
    Prefs::SetInt("tutorialCompleted", 1);
    EXPECT_TRUE(lastPageShows());
}

TEST_F(HudTest, EveryWayOfPausingCanBeResumed) {
    // Each way of pausing is paired with a way to resume. In the fourth the engine itself is
    // paused and continued, as when the app goes to the background, and the game must still be
    // waiting with its menu open.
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
        // The game's time stands still although RunFor goes on, so the pause menu can't depend on
        // scaled time.
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(ControlsShown());
        resume();
        ExpectDrivable();
    }
}

TEST_F(HudTest, ALevelCanBeRestartedAndLeftAtAnyStage) {
    StartLevel(*this, 1);
    // Half a second in, the player isn't in the car yet, and Back leaves the level straight away.
    RunFor(0.5f);
    player.Back();
    player.WaitFor("Menu");

    // Paused while the driver is still walking to the car.
    StartLevel(*this, 2);
    // Taps through the pages as their buttons turn up, until the HUD's manager exists. Without the
    // step in each round, time would stand still and the loop wouldn't end.
    while (!UIManager::ui) {
        for (const char* button : {"Next", "Start"}) {
            if (Hands::ControlNamed(button)) player.Tap(button);
        }
        Step();
    }
    Step();
    player.Back();
    player.Tap("Restart");
    // A restart loads the level from the beginning, so the driver has to get into the car again.
    player.WaitFor("Loading");
    GetIntoCar(player);
    ExpectDrivable();

    player.Back();
    player.Tap("ExitLevel");
    player.WaitFor("Menu");
    // Pausing set the scale to 0. Leaving must restore it, or the menu would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tarnhill
