#pragma once

#include "game/menus/navigation/BackButton.h"

namespace tarnhill {

class SegmentedControl;

/// For the level selection: closes the car offer or the shop before it leaves.
class TarnhillLevelSelectBackButtonFunction : public BackButtonFunction {
public:
    void GoBack() override;
};

/// For the home menu: returns to the title, or from the shop and the other games to the lessons.
class MenuBackButtonFunction : public BackButtonFunction {
public:
    Ref<SegmentedControl> MenuButtons;

    void GoBack() override;
};

/// For the settings, which may be added over another screen or stand alone.
class SettingsBackButtonFunction : public BackButtonFunction {
public:
    void GoBack() override;
};

/// Hands the back event back to the function on its object once a screen that was added over this one has gone.
class ReclaimBackEvent : public Component {
    void OnCreate() override;
};

}  // namespace tarnhill
