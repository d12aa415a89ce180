/*
 * Decides whether a level may start without a network and hands the chosen level to the loading
 * screen. A refusal shows a dialog and leaves a mark in noInternetPopupShown, which the next check
 * made with a network reads and clears.
 */
#include "game/level/sequence/ChapterEntry.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

bool PassesGraceGate(int levelNumber) {
    const GameMode mode = QelGameConstants::gameMode;
    const int place = levelNumber - static_cast<int>(mode) * (LevelNumbersOf(mode).Min - 1);
    if (Device::IsReachable()) {
        // The exchange clears the mark as it reads it, so one or more refusals lead to a single
        // "internet_on" event.
        if (std::exchange(*QelGameConstants::noInternetPopupShown, false)) {
            QelFirebaseHelper::LogFireBaseEvent("graceplay_popup", "internet", "internet_on", false);
        }
        return true;
    }
    if (place <= QelGameConstants::Grace_plays) return true;

    QelGameConstants::noInternetPopupShown = true;
    ShowNoInternetDialog();
    QelFirebaseHelper::LogFireBaseEvent("graceplay_popup", "shown", "popup_shown", false);
    return false;
}

void ShowNoInternetDialog(std::function<void()> onOk) {
    // The callback owns onOk because the dialog can finish after this function has returned. The
    // default onOk is empty, and calling an empty std::function throws, hence the test before the
    // call.
    const auto done = [onOk = std::move(onOk)](Vantrel::DialogInstance& dialog) {
        if (onOk && dialog.DialogResult() == Vantrel::DialogResultType::Ok) onOk();
    };
    Vantrel::DialogManager::Instance()->Show("NoInternetPopup", {.titleKey = "NoInternetPopup.Title",
                                                                 .textKey = "NoInternetPopup.Message",
                                                                 .doneCallback = done,
                                                                 .dialogButtons = Vantrel::DialogButtonsType::Ok});
}

void LoadThroughLoadingScreen(const std::string& sceneFormat, int levelNumber) {
    // Set before the load, since the loading screen takes its target from here. "Level_{0}" with
    // level 12 becomes "Level_12".
    QelGameConstants::LevelSceneToLoad = FormatComposite(sceneFormat, {levelNumber});
    Scenes::Load("Loading");
}

}  // namespace tarnhill
