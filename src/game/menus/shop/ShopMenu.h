#pragma once

#include "engine/core/Component.h"
#include "game/menus/navigation/BackButton.h"

namespace tarnhill {

class SegmentedControl;

/// The shop screen: one panel for each `StorePreference`. It opens on the tab that was asked for or last shown.
class ShopMenu : public Component {
public:
    static inline Ref<ShopMenu> instance;

    Ref<SceneObject> CarPackPanel, CoinsPanel, KeysPanel, BlueprintPanel, AvatarPanel;
    Ref<SegmentedControl> ShopControl;  ///< The tab bar; a segment's index is a `StorePreference`.
    int shopIndex = 0;

    void SetShopPanel(int index);
    void OpenGarage();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Returns from the shop to the screen that opened it.
class ShopBackButtonFunction : public BackButtonFunction {
public:
    void GoBack() override;
};

/// The buttons of the older store screen.
class Store : public Component {
public:
    static inline Ref<Store> _store;

    void GarageBtn();
    void SettingsBtn();
    void WatchVideoBtn();
    /// These buttons have no effect.
    void BackButton() {}
    void OpenCoinsTab() {}
    void OpenCarsTab() {}

private:
    void OnCreate() override { _store = this; }
};

}  // namespace tarnhill
