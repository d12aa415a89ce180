/*
 * Gives particular screens their own order of closing and leaving, built on the shared helpers of
 * `BackButtonFunction`. It also restores the back event after an added scene is unloaded.
 */
#include "game/menus/navigation/BackFunctions.h"

#include "engine/core/Scenes.h"
#include "engine/ui/SegmentedControl.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/menus/offers/ShowVehiclePopUp.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void TarnhillLevelSelectBackButtonFunction::GoBack() {
    // Asks `IsActive` first, so `Instance` is used only when there is one.
    if (ShowVehiclePopUp::IsActive() && ShowVehiclePopUp::Instance()->PopUp().IsShown()) {
        return ShowVehiclePopUp::Instance()->Hide();
    }
    if (!CloseShop()) LoadTarget(QelGameConstants::PreviousScene);
}

void MenuBackButtonFunction::GoBack() {
    if (CloseFirstPopup()) return;
    const MENUSTATE section = QelGameConstants::MainMenuState;
    // Sections other than these two leave for the title; from these two, back stays in the menu
    // and selects its first segment.
    if (section != MENUSTATE::Shop_Menu && section != MENUSTATE::MoreGames_Menu) return Scenes::Load("Intro");
    MenuButtons->SetSelectedSegmentIndex(0);
    if (ShowUpdatePopUp::instance) ShowUpdatePopUp::instance->ShowPopUp();
}

void SettingsBackButtonFunction::GoBack() {
    // The screen below may be made of several scenes, so the one to unload is this one, whatever its place.
    if (Scenes::Loaded().size() > 1) return Scenes::Unload(Owner().GetScene().Name());
    if (!CloseShop()) LoadTarget(CameFromSettings() ? "Menu" : *QelGameConstants::PreviousScene);
}

void ReclaimBackEvent::OnCreate() {
    Scenes::OnUnloaded().Subscribe(this, [this](const std::string&) {
        auto& function = Owner().Require<BackButtonFunction>();
        // A function below an added screen can stay enabled throughout, so its `OnEnable` does not
        // run again to reclaim the event. An existing listener is left in place, since taking over
        // would clear it.
        if (!function.IsActiveAndEnabled() || QelBackButtonHelper::BackButtonPressed->HasSubscribers()) return;
        function.TakeBackEvent();
    });
}

}  // namespace tarnhill
