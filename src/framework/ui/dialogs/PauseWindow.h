#pragma once

#include "framework/core/Singleton.h"
#include "framework/ui/dialogs/DialogInstance.h"

namespace tarnhill::Vantrel {

/// The pause menu of a level, on the same object as its `DialogInstance`. What the game does about each button comes
/// in through `GameHooks`.
class PauseWindow : public Singleton<PauseWindow> {
public:
    bool AlwaysResetTimeScale = true;
    /// Whether the descendants "Restart", "Options", "ExitLevel" and "Quit" are shown.
    bool ShowRestart = false;
    bool ShowOptions = false;
    bool ShowExitLevel = false;
    bool ShowQuit = false;

    DialogInstance& Dialog() const { return *dialog; }

    virtual void Show();
    virtual void Resume();
    /// Reloads the active scene.
    virtual void Restart();
    /// Opens the scene's `Settings` dialog.
    virtual void Options();
    virtual void ExitLevel();
    virtual void Quit();

protected:
    void GameSetup() override;

private:
    Ref<DialogInstance> dialog;
};

}  // namespace tarnhill::Vantrel
