/*
 * Opens dialogs through the manager, answers them as a player would, and checks the result and its
 * effect on the game. An answer closes the dialog, and its callback, if it has one, runs as part
 * of that. Several tests answer twice or from within the callback, to pin down what happens then.
 * The later tests go through the windows built on dialogs: pause, level end, settings, rating and
 * the free prize. Restart stands for leaving the game and coming back, so what is still known
 * after it must have been saved.
 */
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/ui/Slider.h"
#include "framework/FrameworkTest.h"
#include "framework/core/GameHooks.h"
#include "framework/ui/buttons/SceneInput.h"
#include "framework/ui/dialogs/GameOver.h"
#include "framework/ui/dialogs/PauseWindow.h"
#include "framework/ui/dialogs/Settings.h"
#include "framework/ui/feedback/GameFeedback.h"
#include "framework/ui/localisation/LocaliseText.h"
#include "framework/ui/prize/FreePrize.h"

namespace tarnhill::Vantrel {

namespace {

using Dialogs = FrameworkTest;

// Dereferences the instance without a check, so a manager has to exist when this is called.
DialogManager& Manager() { return *DialogManager::Instance(); }

TEST_F(Dialogs, TextsAreFilledInOrHiddenAndStayAsGiven) {
    Resources::RegisterTemplate("Dialog/Titled", [](SceneObject& root) {
        BuildDialog(root);
        // This component writes its own text into the title, so the test can tell whether a title
        // that was given gets overwritten.
        root.FindDescendant("ph_Title")->Add<LocaliseText>("Count");
    });
    const SceneObject& titled =
        Manager().Show("Titled", {.title = "Mine", .text = "lost", .textKey = "Hello", .text2Key = "Unknown"}).Owner();
    const SceneObject& fallback = Manager().Show("NoSuchTemplate").Owner();
    // Gives the localising component its chance to run before the title is read.
    Step(2);
    EXPECT_EQ(TextOf(titled, "ph_Title"), "Mine");
    EXPECT_EQ(TextOf(titled, "ph_Text"), "hello wORLD");
    EXPECT_FALSE(titled.FindDescendant("ph_Text2")->ActiveSelf());
    EXPECT_EQ(TextOf(fallback, "ph_Title"), "template");
    EXPECT_EQ(Manager().Count(), 2);
}

TEST_F(Dialogs, ButtonsThatTheTemplateLacksAreMadeAndReturnTheirAnswers) {
    // Create leaves the dialog in the caller's hands, so it is still there after an answer and can
    // be shown a second time.
    DialogInstance& dialog = Manager().Create();
    const SceneObject& root = dialog.Owner();
    dialog.Show({.dialogButtons = DialogButtonsType::YesNo});
    EXPECT_FALSE(root.FindDescendant("YesButton")->ActiveSelf());
    // The made buttons are numbered from 0, so TextButton1 is the second of the pair.
    EXPECT_EQ(TextOf(root, "TextButton1"), "No");
    Click(*root.FindDescendant("TextButton1"));
    EXPECT_EQ(dialog.DialogResult(), DialogResultType::No);

    dialog.Show({.dialogButtons = DialogButtonsType::Text, .buttonText = {{false, "a"}, {false, "b"}, {false, "c"}}});
    Step();
    // Three and not five: the two buttons made for the earlier question must be gone after a step.
    EXPECT_EQ(root.GetAllInChildren<Button>().size(), 3u);
    Click(*root.FindDescendant("TextButton2"));
    EXPECT_EQ(dialog.DialogResult(), DialogResultType::Custom);
    // The custom result is the button's index, so the last of the three gives 2.
    EXPECT_EQ(dialog.DialogResultCustom(), 2);
}

TEST_F(Dialogs, ATemplateWithoutATextButtonStillOpensWithAnError) {
    Resources::RegisterTemplate("Dialog/Bare", [](SceneObject& root) {
        BuildDialog(root);
        // Renaming takes away the button that the others are copied from.
        root.FindDescendant("TextButton")->name = "Spare";
    });
    DialogInstance& dialog = Manager().Show("Bare", {.dialogButtons = DialogButtonsType::YesNo});
    Step();
    EXPECT_TRUE(dialog.IsShown());
    const std::vector<std::string> errors = TakeErrors();
    // One error for each of the two answers that couldn't get a button, and the dialog opens all
    // the same.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].ends_with("has no TextButton")) << errors[0];
}

TEST_F(Dialogs, ClosingTwiceCallsBackOnce) {
    int calls = 0;
    const Ref<DialogInstance> dialog = Manager().ShowInfo({.doneCallback = [&](DialogInstance& closing) {
        ++calls;
        // The dialog still counts as open while its callback runs.
        EXPECT_EQ(Manager().Count(), 1);
        // Answering from inside the callback must neither call it again nor replace the Yes that
        // was given first.
        closing.DoneNo();
    }});
    dialog->DoneYes();
    // These still reach a live object, because the dialog is destroyed at the next step and not at
    // the moment it closes.
    dialog->DoneCancel();
    dialog->DoneFinished();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dialog->DialogResult(), DialogResultType::Yes);
    EXPECT_EQ(Manager().Count(), 0);
    Step();
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, ADialogSwapsToAnotherOrIsShownAgainByItsCallback) {
    DialogInstance& first = Manager().Create();
    DialogInstance& second = Manager().Create();
    // The callback shows the dialog again while it is closing, and the closing must not hide it
    // afterwards.
    first.Show({.doneCallback = [](DialogInstance& closing) { closing.Show(); }});
    first.DoneOk();
    EXPECT_TRUE(first.Target->ActiveSelf());
    first.SwapTo(&second);
    EXPECT_EQ(Manager().Topmost(), &second);
    // The swap closes the first dialog, so the count stays at one.
    EXPECT_EQ(Manager().Count(), 1);

    EXPECT_TRUE(Manager().ShowOnce("Tip", "", {}));
    Restart();
    // That the tip has been shown must survive a restart, so the second request is refused.
    EXPECT_FALSE(Manager().ShowOnce("Tip", "", {}));
}

TEST_F(Dialogs, AnOpenDialogBlocksButtonsAndTaps) {
    struct TapCounter : OnMouseClickOrTap {
        void RunMethod() override { ++count; }
        int count = 0;
    };
    int clicks = 0;
    SceneObject& screen = Build([&](SceneObject& object) {
        object.Add<Canvas>();
        object.AddChild("Button").Add<Button>().onClick.Subscribe([&] { ++clicks; });
        object.Add<TapCounter>();
    });
    auto& taps = screen.Require<TapCounter>();
    // The tap in the middle of the screen would hit both the button and the tap counter, but the
    // dialog has to keep it from both.
    DialogInstance& dialog = Manager().Show("");
    Tap(Screen::Size() / 2.f);
    EXPECT_EQ(clicks + taps.count, 0);

    dialog.Done();
    Tap(Screen::Size() / 2.f);
    // A blocking object keeps its own click and hides the tap from the counter. The second and
    // third taps therefore give two clicks but one counted tap.
    taps.BlockingObjects = {screen.Child(0)};
    Tap(Screen::Size() / 2.f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(taps.count, 1);
}

TEST_F(Dialogs, ThePauseWindowAndTheBackKeyReachTheGameThroughItsHooks) {
    // The hooks replace what the game would do itself and leave a line each, so the final list
    // shows that every path was taken once and in order.
    gameHooks->pauseResume = [&] { heard.push_back("resume"); };
    gameHooks->pauseExitLevel = [&] { heard.push_back("exit"); };
    gameHooks->backButtonPressed = [&] { heard.push_back("back"); };
    auto& window = Build([](SceneObject& root) {
                       BuildDialog(root);
                       root.Add<PauseWindow>();
                       root.Add<OnEscapeLoadScene>();
                   }).Require<PauseWindow>();
    LevelManager& level = StartLevel();
    level.PauseLevel();
    EXPECT_TRUE(window.Dialog().IsShown());
    window.Resume();
    EXPECT_TRUE(level.IsLevelRunning());
    EXPECT_FALSE(window.Dialog().IsShown());

    level.PauseLevel();
    window.ExitLevel();
    // Leaving a paused level has to set the time scale back, or whatever comes next would start
    // frozen.
    EXPECT_EQ(Time::Scale(), 1);
    InputFeed::PressBack();
    Step(3);
    EXPECT_EQ(heard, (Lines{"resume", "exit", "back"}));
}

TEST_F(Dialogs, TheLevelEndDialogComesAfterItsDelayAndCompletesTheLevel) {
    const SceneObject& root = Build([](SceneObject& object) {
        BuildDialog(object);
        for (const char* name : {"Won", "Lost", "TimeResult", "ScoreResult", "TargetCoins"})
            object.Child(0).AddChild(name).Add<Text>();
        object.Add<GameOver>().UpdatePlayerCoins = GameOver::CopyType::OnWin;
    });
    LevelManager& level = StartLevel();
    TheLevel().SetCoins(8);
    TheLevel().SetScore(3);
    RunFor(65.5f);
    level.GameOver(true, 2);
    // The delay is 2 seconds: after 1.9 nothing is open, and after 2.1 the dialog is.
    RunFor(1.9f);
    EXPECT_EQ(Manager().Count(), 0);
    RunFor(0.2f);

    EXPECT_EQ(Manager().Count(), 1);
    // The clock runs on during the delay: 65.5 + 2 = 67.5 seconds reads as 1 minute and 7 seconds.
    EXPECT_EQ(TextOf(root, "TimeResult"), "01.07");
    EXPECT_EQ(TextOf(root, "ScoreResult"), "GameOver.ScoreResult\nGameOver.NewHighScore");
    for (const char* hidden : {"Lost", "TargetCoins"}) EXPECT_FALSE(root.FindDescendant(hidden)->ActiveSelf());
    // The copy on a win adds the level's 8 coins to the stored total, which started at 0.
    EXPECT_EQ(Prefs::GetInt("P0.TotalCoins"), 8);
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsU"), 1);
}

TEST_F(Dialogs, SettingsAreUndoneUnlessConfirmed) {
    const SceneObject& root = Build([](SceneObject& object) {
        BuildDialog(object);
        for (const char* name : {"MusicSlider", "SfxSlider"}) object.Child(0).AddChild(name).Add<Slider>();
        object.Add<Settings>();
    });
    // Cancelling has to come first. Confirming keeps 0.5, so a cancel after it would return to 0.5
    // and not to 1.
    for (const bool confirm : {false, true}) {
        Settings::Instance()->Show();
        for (Slider* slider : root.GetAllInChildren<Slider>()) slider->SetValue(0.5f);
        // The sliders act at once, before any answer, which is why a cancel has to put the old
        // volumes back.
        EXPECT_EQ(Game().BackGroundAudioVolume(), 0.5f);
        confirm ? TopDialog().DoneOk() : TopDialog().DoneCancel();
        EXPECT_EQ(Game().BackGroundAudioVolume(), confirm ? 0.5f : 1);
        EXPECT_EQ(Game().EffectAudioVolume(), confirm ? 0.5f : 1);
    }
}

TEST_F(Dialogs, TheRatingPromptActsOnEachAnswer) {
    Device::Info().platform = Platform::Android;
    Game().PlayMarketUrl = "https://store.example/game";
    GameFeedback::GameFeedbackUnsureIfTheyLike();
    EXPECT_TRUE(GameFeedback::HasAskedToRate());
    TopDialog().DoneNo();
    // The answer No opens a further dialog, and this closes it so that the next prompt is on top.
    TopDialog().DoneOk();  // The reply to that.
    GameFeedback::GameFeedbackAssumeTheyLikeOptional();
    TopDialog().DoneCustom(0);
    // Putting the question off starts the count of games again but doesn't mark the game as rated.
    EXPECT_EQ(Game().TimesPlayedForRatingPrompt, 0);
    EXPECT_FALSE(GameFeedback::HasRated());

    GameFeedback::GameFeedbackAssumeTheyLike();
    TopDialog().DoneOk();
    EXPECT_TRUE(GameFeedback::HasRated());
    // One link in all: the earlier answers must not have opened the store.
    EXPECT_EQ(Device::Info().openedLinks, Lines{"https://store.example/game"});
}

class FreePrize : public FrameworkTest {
protected:
    FreePrizeManager& AddPrize() {
        return Build([](SceneObject& object) {
                   auto& prize = object.Add<FreePrizeManager>();
                   prize.SaveAcrossRestarts = true;
                   // Both ends of each time range are equal, so the moments are known. The value
                   // range gives 15, as its upper end isn't included.
                   prize.DelayRangeToNextCountdown = {5, 5};
                   prize.TimeRangeToNextPrize = {20, 20};
                   prize.ValueRange = {15, 16};
                   auto& phases = object.Add<EnableIfPrizeAvailable>();
                   phases.Run = RunOnState::RunType::Periodically;
                   phases.DelayObject = object.AddChild("Delay");
                   phases.PrizeCountdownObject = object.AddChild("Countdown");
                   phases.PrizeAvailableObject = object.AddChild("Available");
               })
            .Require<FreePrizeManager>();
    }

    // One of the three children is active at a time, so the last active object under the manager
    // carries the name of the phase.
    static std::string Phase() { return FreePrizeManager::Instance()->Owner().Subtree(Search::Active).back()->name; }
};

TEST_F(FreePrize, CountsDownAcrossARelaunchAndPaysOnce) {
    AddPrize();
    EXPECT_EQ(Phase(), "Delay");
    // The delay takes 5 seconds and the countdown 20. After 10 seconds 15 are left, and the 17
    // that follow the restart are enough only if the countdown went on from its saved date.
    RunFor(10);
    Restart();
    FreePrizeManager& prize = AddPrize();
    EXPECT_EQ(Phase(), "Countdown");
    RunFor(17);
    EXPECT_EQ(Phase(), "Available");

    prize.ShowFreePrizeDialog();
    // Asking again while the dialog is open must not open a second one, which could pay twice.
    prize.ShowFreePrizeDialog();
    EXPECT_EQ(Manager().Count(), 1);
    TopDialog().DoneOk();
    // The 15 coins and the new delay are read after another restart, so both have to be saved when
    // the prize is taken.
    Restart();
    AddPrize();
    EXPECT_EQ(ThePlayer().Coins(), 15);
    EXPECT_EQ(Phase(), "Delay");
}

TEST_F(FreePrize, AnUnreadableDateReadsAsMissing) {
    for (const auto& [key, phase] :
         {std::pair{"FreePrize.NextCountdownStart", "Delay"}, {"FreePrize.NextPrize", "Available"}}) {
        // No calendar has a day or month 45, in whichever order the parts are read. The text is
        // stored before the manager is added, so that the manager finds it on starting.
        Prefs::SetString(key, "13/45/2026 99:00");
        AddPrize();
        // Without a countdown start the manager begins with a new delay, and without a prize date
        // it counts the prize as ready.
        EXPECT_EQ(Phase(), phase);
        Restart();
    }
}

}  // namespace

}  // namespace tarnhill::Vantrel
