#pragma once

#include <string>

#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/buttons/OnMouseClickOrTap.h"
#include "framework/ui/dialogs/DialogInstance.h"

/// Small components that open or swap dialogs.

namespace tarnhill::Vantrel {

/// Shows a message when it starts, once per installation.
class ShowDialogOnce : public Component {
public:
    std::string DialogKey;
    std::string TemplateName;
    std::string TitleKey;
    std::string TextKey;
    std::string Text2Key;
    tarnhill::Sprite Sprite;

private:
    void OnStart() override;
};

class OnButtonClickPauseLevel : public OnButtonClick {
public:
    float TimeScale = 0;

    void OnClick() override;
};

class OnButtonClickShowSettings : public OnButtonClick {
public:
    void OnClick() override;
};

struct DialogSwap {
    Ref<DialogInstance> Source;
    Ref<DialogInstance> Target;

    void Swap() const;
};

class OnButtonClickSwapDialogInstance : public OnButtonClick, public DialogSwap {
public:
    void OnClick() override { Swap(); }
};

class OnMouseClickOrTapSwapDialogInstance : public OnMouseClickOrTap, public DialogSwap {
public:
    void RunMethod() override { Swap(); }
};

/// For an animation of a dialog's content to call when the dialog may be closed.
class DialogCallbackShowButtons : public Component {
public:
    void ShowDialogButtons();
};

}  // namespace tarnhill::Vantrel
