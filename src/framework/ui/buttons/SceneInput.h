#pragma once

#include <string>
#include <vector>

#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/buttons/OnMouseClickOrTap.h"

/// Components that load a scene, open a page or quit on a click, a tap or a key.

namespace tarnhill::Vantrel {

class OnButtonClickExit : public OnButtonClick {
public:
    void OnClick() override;
};

class OnButtonClickLoadScene : public OnButtonClick {
public:
    std::string SceneName;

    void OnClick() override;
};

/// Opens `AndroidUrl`, unless the platform is another one that has an address of its own.
class OnButtonClickLoadUrl : public OnButtonClick {
public:
    std::string AndroidUrl;
    std::string DesktopUrl;
    std::string IOsUrl;

    void OnClick() override;
};

class OnMouseClickOrTapLoadScene : public OnMouseClickOrTap {
public:
    std::string SceneName;

    void RunMethod() override;
};

/// The deprecated name of `OnMouseClickOrTapLoadScene`.
class OnMouseClickOrTapLoadLevel : public OnMouseClickOrTapLoadScene {
    void OnCreate() override;
};

/// Loads a scene when one of the named input buttons goes down.
class OnButtonLoadScene : public Component {
public:
    std::vector<std::string> ButtonNames;
    std::string SceneName;

private:
    void OnFrame() override;
};

/// Acts when the back key goes down.
class OnEscape : public Component {
protected:
    virtual void RunMethod() = 0;

private:
    void OnFrame() override;
};

/// With no scene name it raises the game's back event (`GameHooks::backButtonPressed`) instead.
class OnEscapeLoadScene : public OnEscape {
public:
    std::string SceneName;

private:
    void RunMethod() override;
};

/// The deprecated name of `OnEscapeLoadScene`.
class OnEscapeLoadLevel : public OnEscapeLoadScene {
    void OnCreate() override;
};

class OnEscapeQuit : public OnEscape {
    void RunMethod() override;
};

}  // namespace tarnhill::Vantrel
