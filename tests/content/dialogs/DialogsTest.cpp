/*
 * Checks dialogs, the way back to the menu and the localisation files inside the game's test
 * harness. The first test opens an overlong dialog and inspects it on the screen, the second
 * leaves the pause window in two game modes, and the third compares the texts of each language
 * across its files without booting the game.
 */
#include "content/dialogs/Dialogs.h"
#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"
#include "engine/device/Screen.h"
#include "framework/core/GameHooks.h"
#include "game/state/QelGameConstants.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"

namespace tarnhill {

namespace {

using namespace Vantrel;
using GameDialogs = GameTest;

TEST_F(GameDialogs, ALongMessageWithEveryPartStaysOnTheScreenAndReadable) {
    Boot();
    Dialogs::AddDialogManager(Scenes::Active());
    std::string words;
    // Twelve times 27 characters is 324, and the dialog gets them twice, as both of its texts.
    for (int i = 0; i < 12; ++i) words += "Mirror, signal, manoeuvre. ";
    const DialogInstance& dialog = DialogManager::Instance()->Show("", {.text = words,
                                                                        .text2 = words,
                                                                        .sprite = Sprite::Load(Theme::Art::kKey),
                                                                        .dialogButtons = DialogButtonsType::YesNo});
    RunFor(1);

    const Rect panel = RectTransform::Of(*dialog.Owner().FindDescendant("Panel")).ScreenRect();
    EXPECT_GT(panel.min.y, 0);
    EXPECT_LT(panel.max.y, Screen::Size().y);
    EXPECT_EQ(ScreenReader::Faults(), std::vector<std::string>{});
}

TEST_F(GameDialogs, LeavingFromThePauseWindowOpensTheSectionOfTheMode) {
    Boot();
    Scenes::Load("Menu");  // The first menu after the title always opens on the lessons.
    Step(2);
    for (const auto& [mode, section] :
         {std::pair{GameMode::Open_World, MENUSTATE::FreeDrive_Menu}, {GameMode::Extreme, MENUSTATE::Tarnhill_Menu}}) {
        // Set before leaving, because the section expected depends on the mode. The second round
        // starts from the menu that the first one reached.
        QelGameConstants::gameMode = mode;
        gameHooks->pauseExitLevel();
        EXPECT_TRUE(WaitForScene(NameOf(section)));
    }
}

TEST_F(GameDialogs, NoTwoFilesOfALanguageDefineOneKeyDifferently) {
    for (const std::string& language : Assets::List("localisation")) {
        if (language.ends_with(".json")) continue;  // The list of languages.
        // Fresh for each language, since only files of the same language must agree on a key.
        std::map<std::string, std::string> texts;
        for (const std::string& file : Assets::List("localisation/" + language)) {
            const AssetField document = Assets::ReadJson("localisation/" + language + "/" + file);
            for (const std::string& key : document.Keys()) {
                const std::string text = document[key].String();
                // try_emplace keeps the first text stored for a key and returns that entry. A new
                // key is thus compared with itself, and a repeated one passes only if its text is
                // the same.
                EXPECT_EQ(texts.try_emplace(key, text).first->second, text) << language << "/" << file << ": " << key;
            }
        }
    }
}

}  // namespace

}  // namespace tarnhill
