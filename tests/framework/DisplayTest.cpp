/*
 * Runs display, layout, colour, placement, state and logging components through real engine frames
 * and compares what they leave in the scene. A typical test builds its objects with `Build`, which
 * already runs one frame, then changes the player, the level or a target, advances time with
 * `Step` or `RunFor`, and reads the result back. The helpers of the fixture serve the coin test:
 * they take the display type as a parameter, feed it amounts and return the lines gathered in
 * `heard`. Many expectations depend on how much time has passed, so the steps can't be reordered
 * freely.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/Files.h"
#include "engine/ui/ScrollRect.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/colours/ColorHSV.h"
#include "framework/ui/debugging/DebugComponents.h"
#include "framework/ui/displays/LayoutComponents.h"
#include "framework/ui/displays/StatusDisplays.h"
#include "framework/ui/placement/PlacementComponents.h"
#include "framework/ui/placement/PositionHelper.h"
#include "framework/ui/state/EnableComponents.h"
#include "framework/ui/state/StepRoutines.h"

namespace tarnhill::Vantrel {

namespace {

class Displays : public FrameworkTest {
protected:
    /// A number with a half-second animation, which notes in `heard` each value that it shows.
    template <class Display>
    SceneObject& AddAnimated(UpdateModeType mode) {
        // The display is refreshed before the text is read, so the line noted is the new value and
        // not the one it replaces.
        const auto show = [this](SceneObject& root) {
            root.Require<ValueDisplay>().UpdateDisplay();
            heard.push_back(root.Require<Text>().text);
        };
        const auto finish = [](SceneObject& root) { root.Require<ValueDisplay>().UpdateCompleted(); };
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Rest");
        controller->AddState("Change", {.length = 0.5f, .events = {{0.1f, show}, {1, finish}}});
        // Both triggers lead to the same state, so rising and falling amounts are recorded alike.
        for (const char* trigger : {"Increased", "Decreased"}) controller->OnTrigger(trigger, "Change");
        return Build([&](SceneObject& object) {
            object.Add<Text>();
            auto& display = object.Add<Display>();
            display.Animator = object.Add<Animator>(controller);
            display.UpdateMode = mode;
        });
    }

    template <class Display>
    Lines Shown(UpdateModeType mode, std::vector<int> coins) {
        // The reset comes before the display exists, so each run starts from 0 and the reset
        // itself adds no line.
        ThePlayer().SetCoins(0);
        SceneObject& object = AddAnimated<Display>(mode);
        for (const int amount : coins) {
            ThePlayer().SetCoins(amount);
            // The next amount has to arrive while the previous one is still being animated. With a
            // wait longer than the animation, nothing would be left to aggregate or queue.
            Step(4);
        }
        // Leaves time for the changes still waiting: three animations of half a second need 1.5 of
        // these 3 seconds.
        RunFor(3);
        object.Destroy();
        // The extra frame lets the removal finish, so that the old display can't add lines to the
        // next run.
        Step();
        // Returns the lines and empties `heard` in one step, so the next call in the same test
        // starts with no lines.
        return std::exchange(heard, {});
    }
};

// Overrides nothing but the getter, so the queue is also checked on a display that adds no means
// of its own to learn about a change.
struct PolledCoins : ShowValueAnimated<int> {
    int GetLatestValue() override { return GameManager::SelectedPlayer()->Coins(); }
};

TEST_F(Displays, ChangesDuringAnAnimationAreAggregatedOrQueued) {
    // 20 and 30 both arrive while 10 is shown. One further animation covers them and shows the
    // latest amount, so 20 never appears.
    EXPECT_EQ(Shown<ShowCoins>(UpdateModeType::Aggregated, {10, 20, 30}), (Lines{"10", "30"}));
    // The last amount is lower than the one before, so the queue is tested in both directions.
    EXPECT_EQ(Shown<ShowCoins>(UpdateModeType::Queued, {10, 20, 5}), (Lines{"10", "20", "5"}));
    EXPECT_EQ(Shown<PolledCoins>(UpdateModeType::Queued, {10, 20, 5}), (Lines{"10", "20", "5"}));
    // Going below the minimum reports 0 again, which must not block the queue.
    EXPECT_EQ(Shown<ShowCoins>(UpdateModeType::Queued, {-1, 7}), Lines{"7"});
}

TEST_F(Displays, StarsAreWonAtTheirTargetsAndLightTheirIcons) {
    StartLevel();
    const SceneObject& row = Build([](SceneObject& object) {
        object.Add<StarsWonHandlerCoins>();
        object.Add<CreateStarIcons>().Template = {"Star", [](SceneObject& icon) {
                                                      // The condition switches the child and not the icon
                                                      // itself, so the row keeps three icons whether they
                                                      // are lit or not.
                                                      icon.Add<EnableBasedUponNumberOfStarsWon>().ConditionMetObject =
                                                          icon.AddChild("Lit");
                                                  }};
    });
    // The fall back to 0 coins checks that a won star stays won: the two stars reached at 25 are
    // still lit after it.
    for (const int coins : {25, 0}) {
        TheLevel().SetCoins(coins);
        Step();
    }
    // This has to stop the test on a wrong count, because the loop below indexes the children 0 to
    // 2.
    ASSERT_EQ(row.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row.Child(i).Child(0).ActiveSelf(), i < 2);
}

TEST_F(Displays, RunningOutOfHealthCostsOneLife) {
    const SceneObject& object = Build([](SceneObject& root) {
        root.Add<Text>();
        root.Add<ShowLives>();
        root.Add<DecreaseLivesWhenHealthIsZero>();
    });
    for (const int lives : {2, 1, 0}) {
        // The second call falls into the same frame and must not cost another life. The first pass
        // goes from 3 lives to 2. Health is refilled to 1 while lives are left; on the last pass
        // there are none, and it stays at 0, since -1 is below its minimum.
        ThePlayer().SetHealth(-1);
        ThePlayer().SetHealth(-1);
        Step();
        EXPECT_EQ(object.Require<Text>().text, std::to_string(lives));
        EXPECT_EQ(ThePlayer().Health(), lives > 0 ? 1 : 0);
    }
}

TEST_F(Displays, TheTimeLeftStopsAtZero) {
    TheLevel().TimeTarget = 3;
    StartLevel();
    const Text& text = Build([](SceneObject& object) {
                           object.Add<Text>();
                           auto& time = object.Add<TimeRemaining>();
                           time.CounterMode = TimeRemaining::CounterModeType::Down;
                           time.LimitFromLevelTimeTarget = true;
                       }).Require<Text>();
    // About 1.8 of the 3 seconds are left, and the text shows 2 rather than cutting the fraction
    // off.
    RunFor(1.2f);
    EXPECT_EQ(text.text, "2");
    // Now some 5.2 seconds have passed, over two more than the target, which would give a negative
    // number if the display didn't stop at 0.
    RunFor(4);
    EXPECT_EQ(text.text, "0");
}

TEST_F(Displays, TextsShareTheSmallestFittingSizeAtAnyCanvasScale) {
    for (const float scale : {0.5f, 2.f}) {
        const auto& labels = Build([&](SceneObject& object) {
                                 // Dividing the screen size by `scale` gives the canvas that
                                 // scale: for 2 the reference is half the screen, so one unit
                                 // covers two pixels.
                                 object.Add<Canvas>().referenceSize = Screen::Size() / scale;
                                 auto& match = object.Add<MatchTextSizes>();
                                 for (const char* words : {"Go", "Considerably"}) {
                                     auto& text = object.AddChild(words).Add<Text>();
                                     text.text = words;
                                     // Both boxes have the same size, so the longer word decides
                                     // which font size fits.
                                     text.GetRect().Place({}, {}, {150, 50});
                                     match.TextComponents.push_back(text);
                                 }
                             })
                                 .Require<MatchTextSizes>()
                                 .TextComponents;
        // Equality alone would also hold for two texts that are both far too small or too large.
        // The lower bound and the overflow check rule these out.
        EXPECT_EQ(labels[0]->fontSize, labels[1]->fontSize);
        EXPECT_GT(labels[1]->fontSize, 15);
        EXPECT_FALSE(labels[1]->Overflows());
    }
}

TEST_F(Displays, AListScrollsAnItemToItsMiddle) {
    SceneObject& view = Build([](SceneObject& object) {
                            object.Add<Canvas>();
                            SceneObject& list = object.AddChild("View");
                            RectTransform::Of(list).Place({}, {}, {200, 200});
                            RectTransform& content = RectTransform::Of(list.AddChild("Content"));
                            content.Place({0, 1}, {}, {200, 1000});
                            // The item lies about 600 units down a content 1000 high. That is far
                            // enough from both ends for a view 200 high to centre it without
                            // reaching a scroll limit.
                            RectTransform::Of(content.Owner().AddChild("Item")).Place({0, 1}, {0, -600}, {200, 50});
                            list.Add<ScrollRect>().content = content;
                        }).Child(0);
    const RectTransform& item = RectTransform::Of(*view.FindDescendant("Item"));
    view.Add<ScrollRectEnsureVisible>().CenterOnItem(item);
    // Both centres are compared in screen space, because the item and the view have different
    // parents.
    EXPECT_NEAR(item.ScreenCenter().y, RectTransform::Of(view).ScreenCenter().y, 0.5f);
}

TEST_F(Displays, ColoursConvertAndBlendTheShortWayRound) {
    using namespace ColorHelper;
    // The `#` is optional on input and present on output, and alpha is written only when the
    // second argument asks for it.
    EXPECT_EQ(HexString(Color32::From(ParseColorString("#FF8000"))), "#FF8000");
    EXPECT_EQ(HexString(Color32::From(ParseColorString("FF800080")), true), "#FF800080");
    EXPECT_EQ(ParseColorString(""), kBlack);
    // `G` is no hexadecimal digit, so the string can't be parsed and the result is the clear
    // colour.
    EXPECT_EQ(ParseColorString("#GG0000"), kClear);
    // Blue is the largest channel at 0.5 and red the smallest at 0, so the hue is (4 + (0 - 0.25)
    // / 0.5) / 6 = 0.583. Saturation is 0.5 / 0.5 = 1 and the value is 0.5.
    EXPECT_EQ(ColorHSV(Color{0, 0.25f, 0.5f}).ToString(), "HSVA: (0.583, 1.000, 0.500, 1.000)");
    // The hue is a circle. From 0.9 to 0.1 the short way is 0.2 long and crosses red at 1, which
    // equals 0; a plain average would give 0.5, which is cyan. Both directions must meet at red.
    for (const auto& [from, to] : {std::pair{0.9f, 0.1f}, {0.1f, 0.9f}}) {
        const Color middle = LerpHSV({from, 1, 1}, {to, 1, 1}, 0.5f);
        EXPECT_LT(Distance(Vec3{middle.r, middle.g, middle.b}, Vec3{1, 0, 0}), 0.001f);
    }
    // With a value of 0 both colours are black, so hue and saturation don't count in the
    // comparison. With a value of 1 the hue does.
    EXPECT_EQ(ColorHSV(0.1f, 1, 0), ColorHSV(0.7f, 0.5f, 0));
    EXPECT_NE(ColorHSV(0.1f, 1, 1), ColorHSV(0.7f, 1, 1));
}

TEST_F(Displays, AScreenPointLandsOnTheGroundOnlyBelowTheHorizon) {
    Build([](SceneObject& eye) {
        // The helper is given no camera, so the eye carries the main tag by which it can be found.
        eye.tag = Camera::kMainTag;
        eye.SetPose({{0, 2, 0}, Euler(0, 0, 0)});
        eye.Add<Camera>().fieldOfView = 90;
    });
    // The camera is 2 units up and looks level along z. Half of its 90 degree view is 45 degrees,
    // so the bottom centre of the screen meets the ground 2 units ahead.
    EXPECT_LT(Distance(PositionHelper::GetPositionOnXzPlane({Screen::Size().x / 2, 0}), {0, 0, 2}), 0.01f);
    // The top corner looks above the horizon and never meets the plane. The zero vector stands for
    // that case, so a caller can't tell it from a hit at the origin.
    EXPECT_EQ(PositionHelper::GetPositionOnXzPlane(Screen::Size()), Vec3{});
}

TEST_F(Displays, AFollowerKeepsItsOffsetAndDetailFollowsTheDistance) {
    SceneObject& target = SceneObject::Create("Target");
    const SceneObject& follower = Build([&](SceneObject& object) {
        object.SetPosition({1, 1, 0});
        auto& follow = object.Add<MoveWithTransform>();
        follow.Target = target;
        follow.FreezeY = true;
        auto& detail = object.Add<LevelOfDetail>();
        detail.DistanceFrom = target;
        // The numbers are upper distance limits. At first the target is about 1.4 away, which
        // selects `Near`; at the end it is about 29 away, past 10 but within 60, which selects
        // `Far`.
        detail.LevelOfDetailEntries = {{object.AddChild("Near"), 10}, {object.AddChild("Far"), 60}};
    });
    // `Far` was added after `Near` and would be the last active object if it were switched on too.
    EXPECT_EQ(follower.Subtree(Search::Active).back()->name, "Near");
    target.SetPosition({5, 30, 0});
    RunFor(3);
    // The offset of 1 in x is kept, 5 + 1 = 6, while the frozen y ignores the target's rise to 30.
    EXPECT_LT(Distance(follower.Position(), {6, 1, 0}), 0.01f);
    EXPECT_FALSE(follower.Child(0).ActiveSelf());
    EXPECT_TRUE(follower.Child(1).ActiveSelf());
}

TEST_F(Displays, RoutinesMoveAnObjectAndEndWithIt) {
    Component& host = SceneObject::Create("Host").Add<Component>();
    // A `Ref` turns false once its object is destroyed, which the last check of this test relies
    // on.
    const Ref<SceneObject> object = SceneObject::Create("Moved");
    // With no delay the callback runs inside `StartRoutine`, so its line is there before any frame
    // has passed.
    host.StartRoutine(StepRoutines::DelayedCallback(0, [&] { heard.push_back("at once"); }));
    EXPECT_EQ(heard.size(), 1u);
    host.StartRoutine(StepRoutines::MoveToPositionAndBack(object, {4, 0, 0}, 1));
    // The duration counts for each way: the object reaches 4 after one second and is halfway back,
    // near 2, at 1.5. The tolerance allows for whole frames.
    RunFor(1.5f);
    EXPECT_NEAR(object->Position().x, 2, 0.4f);
    RunFor(1);
    EXPECT_EQ(object->Position().x, 0);

    // This move would last 5 seconds, but its object is destroyed after half a second while the
    // host lives on. The routine has to end by itself then and not touch the missing object.
    host.StartRoutine(StepRoutines::MoveToPosition(object, kUp, 5));
    host.StartRoutine(StepRoutines::ScaleThenDestroy(object, {}, 0.5f));
    RunFor(1);
    EXPECT_FALSE(object);
}

TEST_F(Displays, ObjectsAppearOnceOrOnEverySecondLaunch) {
    for (int launch = 1; launch <= 3; ++launch) {
        const SceneObject& root = Build([](SceneObject& object) {
            auto& once = object.Add<EnableObjectOnce>();
            once.Key = "Seen";
            once.Target = object.AddChild("Once");
            auto& sometimes = object.Add<EnableBasedUponModulusOfGamesPlayed>();
            sometimes.Modulus = 2;
            sometimes.ConditionMetObject = object.AddChild("Sometimes");
        });
        // The key stored on the first launch hides the object on the later ones. With a modulus of
        // 2, launches 1 and 3 leave a remainder and only launch 2 meets the condition.
        EXPECT_EQ(root.Child(0).ActiveSelf(), launch == 1);
        EXPECT_EQ(root.Child(1).ActiveSelf(), launch == 2);
        Restart();
    }
}

TEST_F(Displays, TheLogIsFilteredKeptShortOnScreenAndItsErrorsReachTheDisk) {
    Build([](SceneObject& object) {
        object.Add<LogToDisk>().DebugBuildsOnly = false;
        object.Add<LogToScreen>().MaxLines = 2;
    });
    // The screen keeps two lines, so this warning is pushed out by the two later messages that get
    // through.
    MyDebug::LogWarning("oldest");
    MyDebug::LogErrorF("fault {0}", {1});
    MyDebug::Log("below the level");
    // `None` silences even errors, but the text given to `Throw` still gets through and appears on
    // screen as a warning.
    MyDebug::DebugLevel = MyDebug::DebugLevelType::None;
    MyDebug::LogError("silenced");
    MyDebug::Throw("always");

    EXPECT_EQ(TakeErrors(), Lines{"fault 1"});
    EXPECT_EQ(LogToScreen::JoinedLog(), "\n [Error] : fault 1\n [Warning] : always");
    const std::string file = Files::Read(Files::DataPath("log.txt")).value();
    // Only the end of the line is compared. The single line break then shows that the warnings
    // stayed out of the file.
    EXPECT_TRUE(file.ends_with(" - Log Desc: fault 1 - Trace:  - Type: Error\n")) << file;
    EXPECT_EQ(std::ranges::count(file, '\n'), 1);
}

}  // namespace

}  // namespace tarnhill::Vantrel
