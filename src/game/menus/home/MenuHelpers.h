#pragma once

#include <string>

#include "framework/ui/buttons/OnButtonClick.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Text;

/// Its button opens the home menu on a given section.
class OpenMenuState : public Vantrel::OnButtonClick {
public:
    MENUSTATE _menu = MENUSTATE::Tarnhill_Menu;

    void LoadMenuState() const;
    void OnClick() override { LoadMenuState(); }
};

/// Its button opens the shop on a given tab.
class OpenShop : public Vantrel::OnButtonClick {
public:
    StorePreference _storepreference = StorePreference::COINS;

    void LoadShopState() const;
    void OnClick() override { LoadShopState(); }
};

/// Its button adds a scene over the current screen.
class OnButtonClickLoadSceneAdditive : public Vantrel::OnButtonClick {
public:
    std::string SceneName;

    void OnClick() override;
};

/// Lets other screens find the title bar's texts.
class TitleBar : public Component {
public:
    static inline Ref<TitleBar> _instance;

    Ref<Text> coinsText, reviveText;

private:
    void OnCreate() override { _instance = this; }
};

/// Shows an object only on the platforms that it is meant for. A desktop counts as Android.
class GameObjectViewableController : public Component {
public:
    Ref<SceneObject> currentGameObject;  ///< Its own object when absent.
    bool isViewableInAndroid = true;
    bool isViewableIniOS = true;

private:
    void OnCreate() override;
    void OnStart() override;
};

/// Hides a text about cloud saving, which this platform lacks.
class IcloudText : public Component {
    void OnStart() override { Owner().SetActive(false); }
};

/// Adds the traffic system's scene.
class LoadITS : public Component {
    void OnCreate() override;
};

}  // namespace tarnhill
