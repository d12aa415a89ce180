/*
 * Answers questions about chapters and their levels, and controls entry to a level. Level numbers
 * run across chapters, so each mode has its own range of them, looked up by the mode's numeric
 * value. The entry check uses that range along with the network state, and the loading function
 * stores the target scene's name before it changes scenes.
 */
#include "game/level/sequence/Chapters.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "framework/core/GameManager.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Vantrel::GameManager;

// Records the unlocking twice: on the chapter item, which is then written to the preferences, and
// in the per-mode flag. Both have to agree.
void OxaChapter::Open() {
    SetIsUnlocked(true);
    UpdatePlayerPrefs();
    QelGameConstants::ChapterUnlocked(Mode()) = true;
}

// Null when no level is selected, and also when the selected one is of another type, so callers
// must check.
TarnhillLevel* TarnhillLevel::Selected() { return dynamic_cast<TarnhillLevel*>(GameManager::SelectedLevel()); }

Vantrel::MinMax LevelNumbersOf(GameMode mode) {
    // The list has to be in the order of the GameMode values, because the mode is the index.
    return GameManager::Instance()->WorldLevelNumbers.at(static_cast<int>(mode));
}

int SelectedLevelNumber() {
    const Vantrel::Level* level = GameManager::SelectedLevel();
    return level ? level->Number() : 0;
}

bool PassesGraceGate(int levelNumber) {
    const GameMode mode = QelGameConstants::gameMode;
    const int place = levelNumber - static_cast<int>(mode) * (LevelNumbersOf(mode).Min - 1);
    if (Device::IsReachable()) {
        // Reached only with a network: reports the return of the connection once after a refusal,
        // then forgets it.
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
    const auto done = [onOk = std::move(onOk)](Vantrel::DialogInstance& dialog) {
        // Closing the dialog with any result other than Ok skips the callback.
        if (onOk && dialog.DialogResult() == Vantrel::DialogResultType::Ok) onOk();
    };
    Vantrel::DialogManager::Instance()->Show("NoInternetPopup", {.titleKey = "NoInternetPopup.Title",
                                                                 .textKey = "NoInternetPopup.Message",
                                                                 .doneCallback = done,
                                                                 .dialogButtons = Vantrel::DialogButtonsType::Ok});
}

void LoadThroughLoadingScreen(const std::string& sceneFormat, int levelNumber) {
    QelGameConstants::LevelSceneToLoad = FormatComposite(sceneFormat, {levelNumber});
    Scenes::Load("Loading");
}

}  // namespace tarnhill
