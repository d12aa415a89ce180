#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class SegmentedControl;

/// The home menu's bar of sections. The scene binds the segmented control on its object to `LoadMenu`; a segment's
/// index is the value of its section.
class MenuBottomToggle : public Component {
public:
    static inline Ref<MenuBottomToggle> instance;
    static inline PerLaunch<std::string> currentLoadedMenuScene;
    static inline PerLaunch<MENUSTATE> _prevMenuState{MENUSTATE::Tarnhill_Menu};

    SegmentedControl* MenuButtons() const;
    /// Replaces the section on show, and selects the chapter that goes with it.
    void LoadMenu(MENUSTATE state);
    static bool isSceneLoaded(const std::string& name);
    /// For a screen that covers the whole menu. Hidden bars take no taps. Does nothing without a home menu.
    static void ShowBars(bool shown);

private:
    void OnCreate() override;
};

/// The home menu's section for a mode.
MENUSTATE SectionOf(GameMode mode);
/// Adds the selected chapter and whether it is open to the pending "select_chapter" event.
void LogChapterSelected();

}  // namespace tarnhill
