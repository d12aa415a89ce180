/*
 * Handles the pause page's questions and what follows from the answers. A question replaces the
 * main page, and saying no swaps them back; the garage question is the exception and leaves the
 * page showing. Ways out of the pause set the time scale back to 1, because it is global and not
 * tied to this scene.
 */
#include "game/level/pause/Pause.h"

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {
constexpr int kGaragePictures = 9;
}

void Pause::OnStart() {
    pause = this;
    inPause = true;
    SetShown(pausePanel, true);
    if (sensitivitySlider) sensitivitySlider->SetValue(*QelGameConstants::tiltSensitivity);
    if (CarOnGarageBtn) {
        // The upper bound is excluded, hence the added one: the names run from "1" to "9".
        CarOnGarageBtn->sprite = GetSpriteFromResources(std::to_string(Random().Range(1, kGaragePictures + 1)));
    }
}

void Pause::Resume() {
    Time::SetScale(1);
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    inPause = false;
}

void Pause::Ask(SceneObject* question, bool asked) {
    SetShown(pausePanel, !asked);
    SetShown(question, asked);
}

void Pause::Home() {
    Ask(reallyWantToQuitPanel, true);
    // Both quit buttons ask the same question; this flag tells them apart.
    OnClickedLevelHome = true;
}

void Pause::LevelSelect() { Ask(reallyWantToQuitPanel, true); }

void Pause::Yes() {
    Time::SetScale(1);
    GamePlayManager::ForgetBrokenRules();
    OnClickedLevelHome = false;
    CheckForInterstitial();
}

void Pause::No() {
    Ask(reallyWantToQuitPanel, false);
    OnClickedLevelHome = false;
}

void Pause::Restart() { Ask(reallyWantToRestartPanel, true); }

void Pause::RestartYes() {
    GamePlayManager::ForgetBrokenRules();
    // Open world gets no further than clearing the broken rules: time and level stay as they are.
    if (*QelGameConstants::gameMode == GameMode::Open_World) return;
    Time::SetScale(1);
    LevelDataManager::instance->RestartLevel();
}

void Pause::RestartNo() { Ask(reallyWantToRestartPanel, false); }

void Pause::OpenSettings() {
    Scenes::Load("Settings", LoadMode::Additive);
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    // The settings can be opened with no pause scene loaded; then nothing is unloaded and the time
    // scale is left alone.
    if (!GetLoadedSceneByName("Pause")) return;
    Scenes::Unload("Pause");
    Time::SetScale(1);
}

void Pause::AskGoToGarage() { SetShown(reallyWantToGoToGaragePanel, true); }

void Pause::GoToGarageYes() {
    Time::SetScale(1);
    Scenes::Load("Garage");
}

void Pause::GoToGarageNo() { SetShown(reallyWantToGoToGaragePanel, false); }

void Pause::ChangeSensitivity() {
    // The cast cuts off the fraction, so 3.9 is stored as 3.
    QelGameConstants::tiltSensitivity = static_cast<int>(sensitivitySlider->Value());
    Stored::Save();
}

bool Pause::GetLoadedSceneByName(std::string_view name) { return Scenes::IsLoaded(name); }

Sprite Pause::GetSpriteFromResources(std::string_view name) { return UIManager::GetSpriteFromResources(name); }

}  // namespace tarnhill
