/*
 * Boots the framework for each test and gives the tests short ways to reach, build and operate it.
 * `SetUp` and `Restart` both pass through `Boot`, which registers the texts and the dialog
 * template before it loads the scene with the managers. `configureGame` is read there too, so a
 * test that changes it has to restart afterwards. `heard` is one list shared by `Listen` and by
 * tests that add lines of their own.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/localisation/LocalisationData.h"
#include "support/EngineTest.h"

namespace tarnhill::Vantrel {

/// The framework on a bare engine: two worlds with the levels 1 to 3 and 4 to 5, which unlock by completion, three
/// characters at 10 coins, a few texts in two languages and a plain dialog template.
class FrameworkTest : public EngineTest {
protected:
    using Mode = GameManager::GameItemSetupMode;

    void SetUp() override { Boot(); }

    // Acts as closing and reopening the game: values saved in `Prefs` remain, while the managers
    // and their items are made anew. Fetch references to them again afterwards.
    void Restart() {
        Relaunch();
        Boot();
    }

    // The accessors look up the current instance on each call and dereference it directly. They
    // need a booted game with a selection, and `TopDialog` needs an open dialog.
    static GameManager& Game() { return *GameManager::Instance(); }
    static Player& ThePlayer() { return *Game().Player(); }
    static Level& TheLevel() { return *Game().Levels().Selected(); }
    static DialogInstance& TopDialog() { return *Ref<DialogInstance>(DialogManager::Instance()->Topmost()); }
    static std::string TextOf(const SceneObject& root, std::string_view name) {
        return root.FindDescendant(name)->Require<Text>().text;
    }
    // Raises the event itself without pointer input. Use `Tap` where it matters what lies under
    // the finger.
    static void Click(const SceneObject& button) { button.Require<Button>().onClick.Raise(); }

    /// Builds one root object as a scene would, and runs a frame.
    SceneObject& Build(std::function<void(SceneObject&)> build) {
        SceneObject& object = Instantiate({"Object", std::move(build)});
        Step();
        return object;
    }

    // `configure` runs after `AutoStart` is set and before the frame that `Build` runs, so a test
    // can still change any setting of the level.
    LevelManager& StartLevel(std::function<void(LevelManager&)> configure = [](auto&) {}) {
        Build([&](SceneObject& object) {
            auto& level = object.Add<LevelManager>();
            level.AutoStart = true;
            configure(level);
        });
        return *LevelManager::Instance();
    }

    // The frames after each call let the press and the release be handled separately, before the
    // test goes on.
    void Tap(Vec2 pixel) {
        InputFeed::FingerDown(0, pixel);
        Step(2);
        InputFeed::FingerUp(0);
        Step(2);
    }

    /// Collects the texts of the messages of these types in `heard`.
    template <class... Messages>
    void Listen() {
        // One handler on the base type serves all the listed types, so `heard` keeps the order of
        // delivery across them.
        const auto note = [this](const BaseMessage& message) {
            heard.push_back(message.Name() + ": " + message.ToString());
            return true;
        };
        (GameManager::SafeAddListener<Messages>(nullptr, note), ...);
    }

    /// It covers the screen, and has a prebuilt "OkButton" and "YesButton" but no others.
    static void BuildDialog(SceneObject& root) {
        root.Add<Canvas>().sortingOrder = 10;
        SceneObject& target = root.AddChild("Dialog");
        target.SetActive(false);
        // Catches the taps on the dialog's area, so they don't reach what lies beneath it.
        target.Add<Image>().raycastTarget = true;
        auto& dialog = root.Add<DialogInstance>();
        // The filler text makes it visible when a dialog leaves one of its texts unset.
        for (const char* name : {"ph_Title", "ph_Text", "ph_Text2"})
            target.AddChild(name).Add<Text>().text = "template";
        target.AddChild("Content");
        for (const char* name : {"OkButton", "YesButton", "TextButton"}) target.AddChild(name).SetActive(false);
        // This is the only button wired here; the others are plain inactive objects without a
        // `Button`.
        target.Find("OkButton")->Add<Button>().onClick.Subscribe(&dialog, [&dialog] { dialog.DoneOk(); });
        dialog.TextButtonTemplate = {"TextButton", [](SceneObject& button) {
                                         button.Add<Button>();
                                         button.Add<Text>();
                                     }};
    }

    std::vector<std::string> heard;
    /// These apply from the next `Restart`.
    std::function<void(GameManager&)> configureGame = [](GameManager&) {};
    // The first row names the languages, and each later row holds a key and its text in each of
    // them. `{0}` is filled in on display, so an amount of 9 reads "9 coins" or "9 pièces".
    std::string texts =
        "KEY,English,French\n"
        "Hello,hello wORLD,salut\n"
        "Count,{0} coins,{0} pièces\n"
        "Button.No,No,Non\n"
        "FreePrize.NewPrize,{0}:{1}:{2},\n";

private:
    void Boot() {
        // The factory reads `texts` when it runs, not when it is registered.
        Resources::Register<LocalisationData>(
            "Localisation", [this] { return std::make_shared<LocalisationData>(*LocalisationData::ParseCsv(texts)); });
        Resources::RegisterTemplate("Dialog/GeneralMessage", BuildDialog);
        LoadScene([this](Scene& scene) {
            auto& game = scene.Add("GameManager").Add<GameManager>();
            game.WorldSetupMode = game.LevelSetupMode = game.CharacterSetupMode = Mode::Automatic;
            game.WorldUnlockMode = game.LevelUnlockMode = GameItem::UnlockModeType::Completion;
            game.NumberOfAutoCreatedWorlds = 2;
            // The ranges include both ends, which gives three levels in the first world and two in
            // the second.
            game.WorldLevelNumbers = {{1, 3}, {4, 5}};
            game.NumberOfAutoCreatedCharacters = 3;
            game.CharacterUnlockMode = GameItem::UnlockModeType::Coins;
            // Runs after the defaults above, so a test can override each of them.
            configureGame(game);
            scene.Add("DialogManager").Add<DialogManager>();
        });
    }
};

using Lines = std::vector<std::string>;

}  // namespace tarnhill::Vantrel
