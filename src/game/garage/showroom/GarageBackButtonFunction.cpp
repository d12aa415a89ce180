/*
 * Works down a fixed order of popups, dialogs and the customising panel; each branch returns, so a
 * later one is reached just when the earlier ones had nothing to close.
 */
#include "game/garage/showroom/GarageBackButtonFunction.h"

#include "framework/ui/dialogs/DialogManager.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Qel = QelGameConstants;

void GarageBackButtonFunction::GoBack() {
    if (CloseFirstPopup()) return;
    if (notEnoughpopup && notEnoughpopup->IsShown()) return notEnoughpopup->DoneNo();
    if (Vantrel::DialogManager::IsAnyDialogOpen()) return Vantrel::DialogManager::Instance()->Topmost()->DoneCancel();
    if (IsShown(CarCustomizePanel)) return ShowCustomizePanel(false);
    if (!SceneName.empty() && SceneName != "Menu") return;
    // Written before the load, so the next scene finds the main menu's state and not the shop's.
    if (SceneName == "Menu" && *Qel::MainMenuState == MENUSTATE::Shop_Menu)
        Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    LoadTarget(Qel::PreviousScene);
}

void GarageBackButtonFunction::ShowCustomizePanel(bool shown) {
    SetShown(CarCustomizePanel, shown);
    SetShown(CarCategoryScrollPanel, !shown);
    SetShown(FadePanel, !shown);
}

}  // namespace tarnhill
