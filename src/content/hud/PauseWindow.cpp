/*
 * Builds the pause window: a frame with four tabs, above pages that all occupy the same rectangle.
 * The first page holds the level card and the main buttons, and SettingPages fills the other
 * three. A change of tab first goes back to the message page and then switches to the chosen one.
 * OxaPauseWindow holds the first three pages in its fields, while the language page is known only
 * to the tab handler, which shows and hides it.
 */
#include "content/dialogs/Dialogs.h"
#include "content/hud/Hud.h"
#include "content/hud/HudParts.h"
#include "content/settings/SettingPages.h"
#include "content/theme/Controls.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "framework/core/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/pause/OxaPauseWindow.h"
#include "game/level/pause/Pause.h"
#include "game/menus/lessons/LevelInformation.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;

// The values are segment positions, so their order has to match the list in AddTabs: the game tab
// is 0 and the language tab 3.
enum Tab { kGameTab, kControlsTab, kSoundTab, kLanguageTab };

/// The window always opens on its message.
class StartOnFirstTab : public Component {
    void OnEnable() override { Owner().Require<SegmentedControl>().SetSelectedSegmentIndex(kGameTab); }
};

void AddLevelCard(SceneObject& page) {
    using Qel = QelGameConstants;
    SceneObject& card = AddShape(page, "Level", Left(0, 0, 432, SettingPages::kSize.y), kMist, 18).Owner();
    HudParts::AddInstructor(card, Top(0, 22, 180, 180));
    AddLabel(card, "Name", Literal(), TopBand(248, 76, 20), kHeading).Owner().Add<ShowLevelInfoMod>().Text =
        Vantrel::LocalisableText::CreateNonLocalised("{1}");
    Vantrel::Level* level = Vantrel::GameManager::SelectedLevel();
    // Number and prize make sense only for a chosen level outside the open world. The check also
    // guards the write through `level` further down.
    if (!level || *Qel::gameMode == GameMode::Open_World) return;

    const TextStyle style = kLabel.In(kSoftInk);
    // The caption is centred at -86 and 200 wide, so it ends at 14; the number, centred at 62 and
    // 80 wide, starts at 22. Aligned towards each other, they keep a gap of 8 whatever the
    // caption's length in a language.
    AddLabel(card, "Caption", "LevelInfo.Level", Top(-86, 212, 200, 36), style.AlignRight());
    AddLabel(card, "Number", Literal(), Top(62, 212, 80, 36), style.AlignLeft())
        .Owner()
        .Add<ShowSelectedLevelNumberForSelectedWorld>();
    // The target is what three stars pay, which the level table may change after the levels have been made.
    level->CoinTarget = LevelTable::Row(Qel::gameMode, Qel::CurrentLevelNumber()).star3;
    SceneObject& prize = AddShape(card, "Prize", Bottom(0, 20, 300, 52), kPaper, Image::kRound).Owner();
    AddStars(prize, "Stars", Left(14, 0, 110, 34), 3);
    AddLabel(prize, "Coins", Literal(), Fill(130, 4, 16, 4)).Owner().Add<ShowLevelRewardValue>();
}

/// The level stays paused, and goes on from the scene "Pause" afterwards.
void OpenSettings(OxaPauseWindow& window) {
    // Without a UIManager there is nobody to open the settings, so the window stays as it is.
    if (!UIManager::ui) return;
    // Has to come before the next two lines: whatever Resume does to the time scale and the pause
    // flag, they end up at 0 and true, and the level doesn't run on behind the settings.
    window.Resume();
    Time::SetScale(0);
    Pause::inPause = true;
    UIManager::ui->OpenSettings();
}

void AddMessagePage(SceneObject& page, OxaPauseWindow& window) {
    constexpr Place kButton = Sized(424, 82);
    AddLevelCard(page);
    // Four buttons of 82 and three gaps of 22 make a column 394 high.
    SceneObject& column = AddColumn(page, "Buttons", Right(0, 2, 424, SettingPages::kSize.y), 22);
    BindKeys(AddButton(column, "Resume", "Pause.Resume", kButton, Call(window, &OxaPauseWindow::Resume), kGreen,
                       "play_arrow"),
             {Key::P, Key::Enter});
    window.RestartButton =
        AddButton(column, "Restart", "Pause.Restart", kButton, Call(window, &OxaPauseWindow::Restart), kBlue, "replay")
            .Owner();
    AddButton(
        column, "Settings", "Pause.Settings", kButton, [&window] { OpenSettings(window); }, kBlue, "settings");
    AddSecondaryButton(column, "ExitLevel", "Pause.Exit", kButton, Call(window, &OxaPauseWindow::ExitLevel), "home");
}

void AddTabs(SceneObject& panel, OxaPauseWindow& window, SceneObject& languagePage) {
    SegmentedControl& tabs = AddSegments(panel, "Tabs", Top(0, kPopupHeader + 16, SettingPages::kSize.x, 64),
                                         {{"GameTab", "Pause.Tab.Game", "flag"},
                                          {"ControlsTab", "Options.Tab.Controls", "gamepad"},
                                          {"SoundTab", "Options.Tab.Sound", "volume_up"},
                                          {"LanguageTab", "Options.Tab.Language", "language"}});
    // Goes on the object that holds the SegmentedControl, because the component looks for it on
    // its owner.
    tabs.Owner().Add<StartOnFirstTab>();
    tabs.onValueChanged.Subscribe(&window, [&window, &languagePage](int tab) {
        // Gives every change the same starting point, so the game tab needs no branch of its own.
        // The language page isn't known to the window, so the message page is switched off by hand
        // for it. Going from language to sound runs ShowMessage, then Sounds, and the last line
        // hides the language page.
        window.ShowMessage();
        if (tab == kControlsTab) window.Controls();
        if (tab == kSoundTab) window.Sounds();
        if (tab == kLanguageTab) window.PauseMessage->SetActive(false);
        languagePage.SetActive(tab == kLanguageTab);
    });
}

}  // namespace

void AddPauseWindow(Scene& scene) {
    SceneObject& root = scene.Add("PauseWindow");
    // The extra 56 leaves a margin of 28 on either side of the pages, the same as below them.
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, "Pause.Title", {SettingPages::kSize.x + 56, 608});
    OxaPauseWindow& window = root.Add<OxaPauseWindow>();
    window.ShowRestart = window.ShowExitLevel = true;

    // Each page starts hidden, as they overlap completely. The CanvasGroup is added here so that
    // all four have one.
    const auto addPage = [&parts](const char* name) -> SceneObject& {
        SceneObject& page = AddGroup(parts.panel, name, Bottom(0, 28, SettingPages::kSize.x, SettingPages::kSize.y));
        page.Add<CanvasGroup>();
        page.SetActive(false);
        return page;
    };
    // The assignment stores the page in the window and yields that same page for the builder to
    // fill.
    AddMessagePage(*(window.PauseMessage = addPage("PauseMessage")), window);
    SettingPages::AddControls(*(window.ControlPanel = addPage("ControlPanel")));
    SettingPages::AddSound(*(window.SoundPanel = addPage("SoundPanel")));
    SceneObject& languages = addPage("LanguagePanel");
    SettingPages::AddLanguageToggles(languages);
    // Comes last, since the tab handler works on pages that must exist by the time a tab is
    // selected.
    AddTabs(parts.panel, window, languages);
}

}  // namespace tarnhill
