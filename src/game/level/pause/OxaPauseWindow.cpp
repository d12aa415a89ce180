/*
 * Runs the in-level pause window: opening it hides the banner and the driving controls, and
 * resuming brings them back, the banner only if its setting is on. One of the pages is active at a
 * time, switched in one place. A restart reports to analytics first and then hands over to the
 * level data manager, while the reload in place bypasses that path.
 */
#include "game/level/pause/OxaPauseWindow.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Chapters.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

constexpr const char* kSource = "pause_screen";

void Fade(SceneObject& page, bool shown) {
    CanvasGroup& group = page.Require<CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    // An invisible page would still catch touches, so input follows visibility.
    group.interactable = group.blocksRaycasts = shown;
}

}  // namespace

void OxaPauseWindow::Show() {
    QelAdHelper::ToggleBanner(false);
    Dialog().Show();
    if (*QelGameConstants::gameMode == GameMode::Open_World &&
        !*QelGameConstants::ChapterUnlocked(GameMode::Open_World)) {
        SetShown(RestartButton, false);
    }
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    ShowMessage();
}

void OxaPauseWindow::Resume() {
    if (QelGameConstants::IsInGameBannerOn == 1) QelAdHelper::ToggleBanner(true);
    Time::SetScale(1);
    PauseWindow::Resume();
    if (UIManager* hud = UIManager::ui) {
        hud->UpdateDrive();
        hud->ReleasePedals();
        hud->ShowOnScreenUI();
    }
    LogButtonTap("resume", kSource);
}

void OxaPauseWindow::Restart() {
    QelGameConstants::levelFromSource = "replay_pause";
    QelFirebaseHelper::LogLastPlayed("end_level");
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"button_name", "replay"}, {"source", kSource}}, false);
    QelFirebaseHelper::LogParameters("end_level", {{"closing_coin_balance", ScoreManager::GetCoinBalance()},
                                                   {"end_reason", "abandoned_pause_restart"}});
    // The loading screen counts game time.
    Time::SetScale(1);
    LevelDataManager::instance->RestartLevel();
}

void OxaPauseWindow::LoadLevel() {
    After(0.1f, [this] {
        // Named explicitly, because the override here goes through the loading screen instead. The
        // level is then added on top: number 7 gives the scene "Level_7".
        PauseWindow::Restart();
        Scenes::Load(FormatComposite(LevelScene, {SelectedLevelNumber()}), LoadMode::Additive);
    });
}

void OxaPauseWindow::Controls() {
    ShowPage(ControlPanel);
    LogButtonTap("controls", kSource);
}

void OxaPauseWindow::Sounds() {
    ShowPage(SoundPanel);
    LogButtonTap("sounds", kSource);
}

// Changes only opacity and input; whether the page is active at all is up to `ShowPage`, so both
// must agree for it to be seen.
void OxaPauseWindow::ControlPanelShow(bool flag) { Fade(*ControlPanel, flag); }

void OxaPauseWindow::SoundPanelShow(bool flag) { Fade(*SoundPanel, flag); }

void OxaPauseWindow::ShowPage(const SceneObject* page) {
    // Matching by identity switches the other two off in the same pass, so pages can't overlap.
    for (SceneObject* each : {PauseMessage.Get(), ControlPanel.Get(), SoundPanel.Get()}) SetShown(each, each == page);
}

}  // namespace tarnhill
