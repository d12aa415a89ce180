/*
 * Shows the pause dialog with the buttons that its flags allow, and passes each press on to the
 * game's hooks, the level manager, the game manager or the settings dialog. GameSetup has to run
 * before Show, Resume or Dialog, since they dereference the reference that it stores.
 */
#include "framework/ui/dialogs/PauseWindow.h"

#include "engine/device/Device.h"
#include "framework/core/GameHooks.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/ui/dialogs/Settings.h"
#include "framework/ui/dialogs/UIHelper.h"

namespace tarnhill::Vantrel {

void PauseWindow::GameSetup() { dialog = Owner().Require<DialogInstance>(); }

void PauseWindow::Show() {
    UIHelper::SetChildActive(Owner(), "Restart", ShowRestart);
    UIHelper::SetChildActive(Owner(), "Options", ShowOptions);
    UIHelper::SetChildActive(Owner(), "ExitLevel", ShowExitLevel);
    UIHelper::SetChildActive(Owner(), "Quit", ShowQuit);
    dialog->Show();
}

void PauseWindow::Resume() {
    gameHooks->pauseResume();
    if (LevelManager::IsActive()) LevelManager::Instance()->ResumeLevel();
    dialog->Done();
}

void PauseWindow::Restart() {
    // The scale is set before the hook runs, so a handler that chooses another scale has the last
    // word.
    if (AlwaysResetTimeScale) Time::SetScale(1);
    gameHooks->pauseRestart();
    GameManager::ReloadActiveScene();
}

void PauseWindow::Options() { Settings::Instance()->Show(); }

void PauseWindow::ExitLevel() {
    if (AlwaysResetTimeScale) Time::SetScale(1);
    gameHooks->pauseExitLevel();
}

void PauseWindow::Quit() {
    GameManager::Instance()->SaveState();
    Device::Quit();
}

}  // namespace tarnhill::Vantrel
