#pragma once

#include <string>

#include "framework/ui/items/GameItemButton.h"

namespace tarnhill {

/// One level in a level list. An animator on the button's object runs only for the furthest unlocked level.
class OxaLevelButton : public Vantrel::LevelButton {
public:
    std::string LevelScene = "Level_{0}";  ///< Filled with the level's number.
    Ref<Text> LevelStatus;                 ///< Shown only while the level is unlocked.
    Ref<Text> LevelNumber;                 ///< The level's place in its chapter.

    void SetupDisplay() override;
    void ClickUnlocked() override;
    /// Selects the level and loads it, with no test of the network.
    void LoadLevelDirectly();
    void LoadLevel();
    /// Like `LoadLevel`, but lays the loading screen over this one.
    Routine StartSceneCo();

private:
    void OnStart() override;
    Vantrel::Level& BoundLevel() { return *GetGameItem<Vantrel::Level>(); }
};

}  // namespace tarnhill
