/*
 * Small components that open a menu, a shop or an extra scene, or hide an object by platform. The
 * two that open a particular page first store the choice in QelGameConstants, so that it outlasts
 * the change of scene.
 */
#include "game/menus/home/MenuHelpers.h"

#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/SegmentedControl.h"
#include "game/menus/shop/ShopMenu.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void OpenMenuState::LoadMenuState() const {
    // Stored before the load, because MenuBottomToggle reads it as soon as it is created.
    QelGameConstants::MainMenuState = _menu;
    Scenes::Load("Menu");
}

void OpenShop::LoadShopState() const {
    QelGameConstants::storepreference = _storepreference;
    const char* source = *QelGameConstants::CurrentScene == "Garage" ? "garage" : "home_screen";
    QelFirebaseHelper::LogFireBaseEvent("screen_button_tap", source, "store", false);
    // With a shop already open, its tab is switched in place and no scene is loaded.
    if (!ShopMenu::instance) return Scenes::Load("Shop_Menu");
    ShopMenu::instance->ShopControl->SetSelectedSegmentIndex(static_cast<int>(_storepreference));
}

void OnButtonClickLoadSceneAdditive::OnClick() { Scenes::Load(SceneName, LoadMode::Additive); }

void GameObjectViewableController::OnCreate() {
    // Filled in at creation so that OnStart has an object to show or hide.
    if (!currentGameObject) currentGameObject = Owner();
}

void GameObjectViewableController::OnStart() {
    currentGameObject->SetActive(Device::Info().platform == Platform::Ios ? isViewableIniOS : isViewableInAndroid);
}

void LoadITS::OnCreate() { Scenes::Load("ITS", LoadMode::Additive); }

}  // namespace tarnhill
