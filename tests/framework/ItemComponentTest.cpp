/*
 * Checks the components that connect game items to buttons, texts, images and positions. Tests
 * build a component with its template or context, change the selection, the coins or a counter,
 * and then look at the resulting scene, the player and `Prefs`. Purchases pass from a click
 * through a dialog, so the dialog must be answered before the outcome can be read. Some updates
 * happen at once and others need a frame, which is why `Step` stands only between certain lines.
 */
#include "framework/FrameworkTest.h"
#include "framework/core/items/GenericGameItem.h"
#include "framework/ui/items/CounterComponents.h"
#include "framework/ui/items/CreateGameItemButtons.h"
#include "framework/ui/items/ItemDisplays.h"
#include "framework/ui/items/ShowGameItemInfo.h"
#include "framework/ui/items/UnlockGameItemButton.h"

namespace tarnhill::Vantrel {

namespace {

using ItemComponents = FrameworkTest;
using Kind = GameConfiguration::GameItemType;

template <class ItemButton>
Template ButtonTemplate() {
    // `ShowConfirmWindow` makes a purchase wait for an answer in a dialog. The named children are
    // the parts that the tests inspect.
    return {"Button", [](SceneObject& root) {
                root.Add<Button>();
                root.Add<ItemButton>().ShowConfirmWindow = true;
                for (const char* name : {"Name", "Lock", "Star1Won", "Star2Won"}) root.AddChild(name).Add<Text>();
            }};
}

// Reads the object's own flag and ignores whether its parents are active. The path must exist.
bool IsShown(const SceneObject& root, std::string_view path) { return root.Find(path)->ActiveSelf(); }

TEST_F(ItemComponents, LevelButtonsShowTheirLevelsAndOpenOnlyUnlockedOnes) {
    Level& second = *Game().Levels().GetItem(2);
    second.SetIsUnlocked(true);
    second.StarWon(2, true);
    Scenes::Register("Level2", [](Scene&) {});
    const SceneObject& grid = Build([](SceneObject& object) {
        auto& buttons = object.Add<CreateLevelButtons>();
        buttons.Template = ButtonTemplate<LevelButton>();
        // The placeholder takes the number of the clicked level, so level 2 loads the scene
        // "Level2" registered above.
        buttons.ClickUnlockedSceneToLoad = "Level{0}";
    });

    ASSERT_EQ(grid.ChildCount(), 3);
    EXPECT_EQ(TextOf(grid.Child(2), "Name"), "Level 3");
    for (const char* path : {"Button2/Star2Won", "Button3/Lock"}) EXPECT_TRUE(IsShown(grid, path)) << path;
    for (const char* path : {"Button2/Star1Won", "Button2/Lock"}) EXPECT_FALSE(IsShown(grid, path)) << path;
    // Nothing here calls `UpdatePlayerPrefs`, so the key is stored as a result of the button
    // showing the unlocked level.
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsUAS"), 1);

    // Level 3 is locked, so the click must leave the selection at level 1.
    Click(grid.Child(2));
    EXPECT_EQ(TheLevel().Number(), 1);
    Click(grid.Child(1));
    // The scene change takes a frame to come into effect.
    Step();
    EXPECT_EQ(TheLevel().Number(), 2);
    EXPECT_EQ(Scenes::Active().Name(), "Level2");
}

TEST_F(ItemComponents, ALockedItemIsSoldOnlyWhenItCanBePaidForAndIsConfirmed) {
    const SceneObject& grid = Build([](SceneObject& object) {
        auto& buttons = object.Add<CreateCharacterButtons>();
        buttons.Template = ButtonTemplate<CharacterButton>();
        buttons.ClickToUnlock = true;
    });
    // Makes one attempt to buy character 2 and tells whether its lock has gone. The grid is shared
    // by all attempts, so their order matters and the successful one has to be last.
    const auto attempt = [&](int coins, bool confirm) {
        ThePlayer().SetCoins(coins);
        Click(grid.Child(1));
        confirm ? TopDialog().DoneOk() : TopDialog().DoneCancel();
        // An answer may bring up another dialog with the outcome. It is closed here, so that none
        // is left over for the next attempt.
        if (DialogManager::IsAnyDialogOpen()) TopDialog().DoneOk();
        return !IsShown(grid, "Button2/Lock");
    };
    // The price is 10: nine coins fail even when confirmed, ten fail when declined, and only ten
    // with consent unlock the character and are spent.
    EXPECT_FALSE(attempt(9, true));
    EXPECT_FALSE(attempt(10, false));
    EXPECT_TRUE(attempt(10, true));
    EXPECT_EQ(ThePlayer().Coins(), 0);
}

TEST_F(ItemComponents, AnUnlockThatChargesIsSavedEvenWhenTheItemHasNoButton) {
    const SceneObject& button = Build([](SceneObject& object) {
        object.Add<Button>();
        object.Add<UnlockCharacterButton>();
    });
    // The player has no coins yet, so no character can be paid for and the button is disabled.
    EXPECT_FALSE(button.Require<Button>().interactable);
    ThePlayer().SetCoins(25);
    Step();
    EXPECT_TRUE(button.Require<Button>().interactable);
    // Of the two candidates the first is drawn both times, so the second draw is a failed one.
    for (int i = 0; i < 2; ++i) {
        Click(button);
        TopDialog().DoneOk();
    }
    // No line of the test saves anything, so the values read below were stored by the unlocking
    // itself.
    Restart();
    EXPECT_TRUE(Game().Characters().GetItem(2)->IsUnlocked());
    // Both draws are charged, the failed one included: 25 - 10 - 10 = 5.
    EXPECT_EQ(ThePlayer().Coins(), 5);
    EXPECT_EQ(Prefs::GetInt("P0.Character.FailedUnlockAttempts"), 1);
}

TEST_F(ItemComponents, AComponentLeavesTheManagerThatItJoined) {
    // Held from before the switch, because `Game().Levels()` gives a different manager afterwards.
    LevelGameItemManager& joined = Game().Levels();
    SceneObject& button = Build(ButtonTemplate<LevelButton>().build);
    // Without this check the last two expectations would also pass for a button that had never
    // subscribed.
    ASSERT_TRUE(joined.Unlocked.HasSubscribers());
    // The game's manager changes between joining and leaving. A component that looked up the
    // current manager on its way out would unsubscribe from the wrong one.
    Game().SetLevels(Game().Worlds().GetItem(2)->Levels());
    button.Destroy();
    Step();
    EXPECT_FALSE(joined.Unlocked.HasSubscribers());
    EXPECT_FALSE(joined.BaseSelectedChanged.HasSubscribers());
}

TEST_F(ItemComponents, ContextsFollowTheSelectionOrKeepTheirItem) {
    const SceneObject& root = Build([](SceneObject& object) {
        const auto add = [&](const char* name, GameItemContext context) {
            SceneObject& label = object.AddChild(name);
            // Shows whether the component has written anything: for an item that doesn't exist the
            // text must stay as it is.
            label.Add<Text>().text = "untouched";
            auto& info = label.Add<ShowLevelInfo>();
            info.Context = context;
            // The data holds a backslash followed by an `n`, as typed into a text field, and the
            // component turns the pair into a line break.
            info.Text.Data = "{0}\\n{1}";
        };
        // Refers to a context on the parent, which follows the selection, so this label changes
        // from level 1 to level 2.
        add("Referring", {.ContextMode = GameItemContext::ContextModeType::Reference,
                          .ReferencedGameItemContextBase = object.Add<LevelGameItemContext>()});
        add("Fixed", GameItemContext::ByNumber(3));
        add("Missing", GameItemContext::ByNumber(9));
    });
    Game().Levels().SetSelected(2);
    EXPECT_EQ(TextOf(root, "Referring"), "2\nLevel 2");
    EXPECT_EQ(TextOf(root, "Fixed"), "3\nLevel 3");
    EXPECT_EQ(TextOf(root, "Missing"), "untouched");
}

TEST_F(ItemComponents, ACounterTextFollowsItsCounterTheSelectionAndTheLanguage) {
    // Returns a reference into the live component, so `coins` can be read again after each change
    // without a new lookup.
    const auto label = [&](LocalisableText format, const char* counter = "Coins") -> std::string& {
        return Build([&](SceneObject& object) {
                   object.Add<Text>().text = "untouched";
                   auto& display = object.Add<ShowLevelCounter>();
                   display.Counter = counter;
                   display.Text = format;
               })
            .Require<Text>()
            .text;
    };
    const std::string& coins = label({true, "Count"});
    TheLevel().SetCoins(4);
    TheLevel().SetProgress(0.25f);
    // Level 2 isn't selected, so its 9 coins must not appear until the selection moves there.
    Game().Levels().GetItem(2)->SetCoins(9);
    Step();
    EXPECT_EQ(coins, "4 coins");
    // The amount is 0.25 and the maximum 1, which gives 25 percent; the `0` in the last
    // placeholder drops the decimals. An empty format shows the plain amount.
    EXPECT_EQ(label({false, "{0}/{5} ({6:0}%)"}, "Progress"), "0.25/1 (25%)");
    EXPECT_EQ(label({}, "Progress"), "0.25");
    // There is no argument with this index, so formatting fails and the text is left alone.
    EXPECT_EQ(label({false, "{7}"}), "untouched");

    Game().Levels().SelectNext();
    // No frame runs before this check: a new selection is shown at once.
    EXPECT_EQ(coins, "9 coins");
    GlobalLocalisation::SetLanguage("French");
    Step();
    EXPECT_EQ(coins, "9 pièces");
}

TEST_F(ItemComponents, CountersChangeOverRunningTimeAndDriveFillAndColour) {
    // Sets the two fields that these components share and returns the component itself, so its own
    // settings can follow in the same statement.
    const auto bind = [](auto& component, const char* counter) -> auto& {
        component.GameItemType = Kind::Player;
        component.Counter = counter;
        return component;
    };
    const auto& image =
        Build([&](SceneObject& object) {
            object.Add<Image>();
            bind(object.Add<ChangeCounterOverTime>(), "Health").FloatAmount = -0.2f;
            bind(object.Add<ChangeCounterOverTime>(), "Coins").IntAmount = -2;
            auto& start = bind(object.Add<SetCounter>(), "Coins");
            start.UseDefaultAmount = false;
            start.IntAmount = 20;
            bind(object.Add<SetImageFillFromCounter>(), "Health");
            bind(object.Add<SetImageColorFromCounter>(), "Health").Gradient = {{{0, kBlack}, {1, kWhite}}};
        }).Require<Image>();
    // No level is running yet, so a whole second passes without changing the 20 coins.
    RunFor(1);
    EXPECT_EQ(ThePlayer().Coins(), 20);

    StartLevel();
    RunFor(2.25f);
    // Coins change in whole seconds: two are complete after 2.25, so 20 - 2 * 2 = 16. Health falls
    // evenly instead, to 1 - 0.2 * 2.25 = 0.55.
    EXPECT_EQ(ThePlayer().Coins(), 16);
    EXPECT_NEAR(image.fillAmount, 0.55f, 0.02f);
    // The gradient runs from black at 0 to white at 1, so each colour channel equals the health
    // that also sets the fill.
    EXPECT_EQ(image.color.g, image.fillAmount);
}

TEST_F(ItemComponents, TemplatesAreMadeOnceAndVariablesPlaceTheObject) {
    for (Character* character : Game().Characters()) {
        character->LocalisableTemplates = {{.Name = "Model", .Value = {{character->Name(), [](SceneObject&) {}}}}};
        character->Variables.Vector3Variables = {
            {.Tag = "Spot", .DefaultValue = kUp * static_cast<float>(character->Number())}};
    }
    const SceneObject& stand = Build([](SceneObject& object) {
        object.Add<ShowCharacterTemplate>().Name = "Model";
        object.Add<SetPositionFromCharacterVariable>().Tag = "Spot";
    });
    // Character 2 is selected twice, but its template is made only once. The object of character 1
    // is kept and hidden, which gives two children in all.
    for (const int number : {2, 1, 2}) Game().Characters().SetSelected(number);
    EXPECT_EQ(stand.ChildCount(), 2);
    EXPECT_FALSE(IsShown(stand, "Character 1"));
    EXPECT_TRUE(IsShown(stand, "Character 2"));
    // Each spot lies as many units up as the character's number, so character 2 puts the stand at
    // 2.
    EXPECT_EQ(stand.Position().y, 2);

    Build([](SceneObject& object) { object.Add<SetScaleFromCharacterVariable>().Tag = "Unknown"; });
    // An unknown tag is reported with one error. Taking it here also checks that the lines above
    // caused none.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ItemComponents, GenericItemsCostWhatTheirManagerSays) {
    Build([](SceneObject& object) {
        auto& manager = object.Add<GenericGameItemManager>();
        manager.AutoCreateItems = true;
        manager.UnlockMode = GameItem::UnlockModeType::Coins;
        manager.CoinsToUnlock = 40;
    });
    // The price set on the manager reaches the items it creates, so the cheapest locked one costs
    // 40.
    EXPECT_EQ(ManagerOf<GenericGameItem>()->MinimumCoinsNeededToUnlock(), 40);
}

}  // namespace

}  // namespace tarnhill::Vantrel
