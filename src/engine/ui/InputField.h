#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace tarnhill {

class Text;

/// Takes typed text from a tap on it until Enter or a press elsewhere. Typing and deleting happen at the end.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    /// Active while the field is empty and not being edited.
    Ref<SceneObject> placeholder;
    int characterLimit = 0;  ///< 0 means none.
    bool multiLine = false;
    /// Raised on every change, also one made by code.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);
    bool IsFocused() const { return focused; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDeselect() override;
    void SetFocused(bool focus);
    void Refresh();

    std::string value;
    bool focused = false;
};

}  // namespace tarnhill
