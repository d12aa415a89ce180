/*
 * Runs the shop's tabs and the ways in and out of it. The stored preference names the tab to open
 * with, and receives the tab last shown when the shop is disabled. The menu's bars are hidden for
 * as long as the shop is enabled. Going back depends on what lies beneath: the home menu's bar if
 * there is one, else the scene that came before.
 */
#include "game/menus/shop/ShopMenu.h"

#include <array>

#include "engine/core/Scenes.h"
#include "engine/ui/SegmentedControl.h"
#include "game/level/LevelSupport.h"
#include "game/menus/home/MenuBottomToggle.h"
#include "game/menus/shop/FirstVisit.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Qel = QelGameConstants;

void ShopMenu::OnEnable() { MenuBottomToggle::ShowBars(false); }

void ShopMenu::OnStart() {
    LogFirstVisit("ftue_open_store");
    ShopControl->SetSelectedSegmentIndex(static_cast<int>(*Qel::storepreference));
    QelAdHelper::ToggleBanner(false);
}

void ShopMenu::OnDisable() {
    MenuBottomToggle::ShowBars(true);
    Qel::storepreference = static_cast<StorePreference>(shopIndex);
}

void ShopMenu::SetShopPanel(int index) {
    // The order must match the numbers of `StorePreference`: index 1 shows AvatarPanel and hides
    // the other four.
    const std::array panels{CoinsPanel, AvatarPanel, CarPackPanel, KeysPanel, BlueprintPanel};
    // An index outside the list, such as -1, changes neither the panels nor shopIndex, so
    // OnDisable() still stores the last valid tab.
    if (index < 0 || index >= std::ssize(panels)) return;
    for (int tab = 0; tab < std::ssize(panels); ++tab) SetShown(panels[tab], tab == index);
    shopIndex = index;
}

void ShopMenu::OpenGarage() { Scenes::Load("Garage"); }

void ShopBackButtonFunction::GoBack() {
    // An open popup uses up the press, and the shop stays.
    if (CloseFirstPopup()) return;
    // Over the home menu too, whose bar doesn't count the shop among its sections.
    Scenes::Unload("Shop_Menu");
    if (const MenuBottomToggle* bar = MenuBottomToggle::instance) {
        bar->MenuButtons()->SetSelectedSegmentIndex(0);
        if (ShowUpdatePopUp::instance) ShowUpdatePopUp::instance->ShowPopUp();
    } else if (*Qel::PreviousScene == "Settings" || *Qel::PreviousScene == "Garage") {
        Scenes::Load(*Qel::PreviousScene);
    } else if (SceneName == "Menu") {
        // Changed before the load, so that the menu doesn't start in its garage state.
        if (*Qel::MainMenuState == MENUSTATE::Garage) Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
        Scenes::Load("Menu");
    }
}

void Store::GarageBtn() { Scenes::Load("Garage"); }
void Store::SettingsBtn() { Scenes::Load("Settings", LoadMode::Additive); }
void Store::WatchVideoBtn() { QelAdHelper::ShowRewardedVideo(); }

}  // namespace tarnhill
