#pragma once

#include <string>

#include "framework/ui/dialogs/PauseWindow.h"

namespace tarnhill {

/// The window that pausing a level opens. It shows one of three pages: the message, the controls or the sounds.
class OxaPauseWindow : public Vantrel::PauseWindow {
public:
    std::string LevelScene = "Level_{0}";  ///< Filled with the level's number.
    Ref<SceneObject> PauseMessage;
    Ref<SceneObject> ControlPanel;  ///< These two have a canvas group each.
    Ref<SceneObject> SoundPanel;
    Ref<SceneObject> RestartButton;

    void Show() override;
    void Resume() override;
    /// Through the loading screen.
    void Restart() override;
    /// Reloads the city and the level in place, after a tenth of a second of game time.
    void LoadLevel();
    void Controls();
    void Sounds();
    void ShowMessage() { ShowPage(PauseMessage); }
    void ControlPanelShow(bool flag);
    void SoundPanelShow(bool flag);

private:
    void ShowPage(const SceneObject* page);
};

}  // namespace tarnhill
