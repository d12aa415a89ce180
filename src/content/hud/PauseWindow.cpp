#include "content/dialogs/Dialogs.h"
#include "content/hud/Hud.h"
#include "engine/core/Scenes.h"
#include "game/level/pause/OxaPauseWindow.h"

namespace tarnhill {
namespace {

using namespace Theme;

void AddMessagePage(SceneObject& content, OxaPauseWindow& window) {
    constexpr Place kButton = Sized(400, 84);
    SceneObject& page = AddColumn(content, "PauseMessage", Fill(), 22);
    window.PauseMessage = page;
    BindKeys(
        AddButton(page, "Resume", "Pause.Resume", kButton, Call(window, &OxaPauseWindow::Resume), kGreen, "play_arrow"),
        {Key::P, Key::Enter});
    window.RestartButton =
        AddButton(page, "Restart", "Pause.Restart", kButton, Call(window, &OxaPauseWindow::Restart), kBlue, "replay")
            .Owner();
    AddSecondaryButton(page, "ExitLevel", "Pause.Exit", kButton, Call(window, &OxaPauseWindow::ExitLevel), "home");
}

}  // namespace

void AddPauseWindow(Scene& scene) {
    SceneObject& root = scene.Add("PauseWindow");
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, "Pause.Title", {520, 470});
    OxaPauseWindow& window = root.Add<OxaPauseWindow>();
    window.ShowRestart = window.ShowExitLevel = true;
    AddMessagePage(AddGroup(parts.panel, "Pages", Fill(0, 16, 0, kPopupHeader)), window);
}

}  // namespace tarnhill
