/*
 * Switches the home menu between sections, each of which is a scene, and keeps the selected
 * chapter in step with them. OnCreate takes the section to start on from MainMenuState, which
 * other screens may set beforehand, and LoadMenu then swaps scenes and records the new one in
 * state that outlives this component. Sections that stand for a chapter also set the game mode and
 * report the choice.
 */
#include "game/menus/home/MenuBottomToggle.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SegmentedControl.h"
#include "framework/core/GameManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/sequence/ChapterEntry.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

void EnterChapter(GameMode mode) {
    // Set before the report, because LogChapterSelected reads the mode from here and takes no
    // argument.
    Qel::gameMode = mode;
    if (ClaimOneTimeFlag("FTUE_chapter_select")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_chapter_name", "chapter_name", ChapterName(mode), false);
    }
    LogChapterSelected();
}

}  // namespace

MENUSTATE SectionOf(GameMode mode) {
    if (mode == GameMode::Tarnhill) return MENUSTATE::Tarnhill_Menu;
    // Free drive is the fallback for each mode other than Tarnhill and Extreme.
    return mode == GameMode::Extreme ? MENUSTATE::Extreme_Menu : MENUSTATE::FreeDrive_Menu;
}

void LogChapterSelected() {
    const GameMode mode = Qel::gameMode;
    QelFirebaseHelper::LogParameters(
        "select_chapter",
        {{"chapter_name", ChapterName(mode)}, {"chapter_state", Qel::ChapterUnlocked(mode) ? "unlocked" : "locked"}},
        false);
}

SegmentedControl* MenuBottomToggle::MenuButtons() const { return Sibling<SegmentedControl>(); }
bool MenuBottomToggle::isSceneLoaded(const std::string& name) { return Scenes::IsLoaded(name); }

void MenuBottomToggle::ShowBars(bool shown) {
    // The bars are found through the live instance, as the canvas group sits on its object or
    // above it.
    CanvasGroup* bars = instance ? instance->Owner().GetInParent<CanvasGroup>() : nullptr;
    if (!bars) return;
    bars->alpha = shown ? 1 : 0;
    bars->interactable = bars->blocksRaycasts = shown;
}

void MenuBottomToggle::OnCreate() {
    instance = this;
    // Coming from MainScene resets the section. From elsewhere the stored one stands, which is how
    // OpenMenuState gets its section shown.
    if (*Qel::PreviousScene == "MainScene") Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    // Only the name is noted here; nothing is loaded by this line.
    currentLoadedMenuScene = NameOf(*Qel::MainMenuState);
    if (MenuButtons()) MenuButtons()->SetSelectedSegmentIndex(static_cast<int>(*Qel::MainMenuState));
}

void MenuBottomToggle::LoadMenu(MENUSTATE state) {
    if (state == MENUSTATE::Shop_Menu) return;
    const std::string scene = NameOf(state);
    // Both tests are needed: OnCreate notes a name without loading its scene, so a matching name
    // alone could leave the menu empty.
    if (*currentLoadedMenuScene == scene && isSceneLoaded(scene)) return;
    // Unloading waits its turn, so it also removes a section that was asked for in this very frame.
    Scenes::Unload(*currentLoadedMenuScene);

    // Must be read before the next line overwrites it.
    _prevMenuState = *Qel::MainMenuState;
    Qel::MainMenuState = state;
    // The garage replaces the menu and its bar, while the other sections are laid over them.
    Scenes::Load(scene, state == MENUSTATE::Garage ? LoadMode::Single : LoadMode::Additive);
    currentLoadedMenuScene = scene;

    if (state == MENUSTATE::Tarnhill_Menu) {
        EnterChapter(GameMode::Tarnhill);
        QelFirebaseHelper::LogParameters(
            "screen", {{"start_screen", "start_screen"}, {"chapter_select_screen", "chapter_select_screen"}}, false);
    } else if (state == MENUSTATE::FreeDrive_Menu) {
        EnterChapter(GameMode::Open_World);
    } else if (state == MENUSTATE::Extreme_Menu) {
        EnterChapter(GameMode::Extreme);
    } else if (state == MENUSTATE::Rewards) {
        if (!Device::IsReachable()) return ShowNoInternetDialog();
        Qel::rewardsystemClickedFrom = "home_screen";
    }
    // A section without a chapter of its own, such as the garage, arrives here with the mode that
    // was selected before.
    SelectWorldOf(Qel::gameMode);
}

}  // namespace tarnhill
