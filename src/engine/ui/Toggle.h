#pragma once

#include "engine/ui/Selectable.h"

namespace tarnhill {

class Toggle;

/// At most one of the toggles that name this group is on.
class ToggleGroup : public Component {
public:
    /// Whether a tap can switch off the one that is on.
    bool allowSwitchOff = false;

    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    Ref<Toggle> active;
};

class Toggle : public Selectable {
public:
    /// Active only while the toggle is on, or off.
    Ref<SceneObject> onLook, offLook;
    Ref<ToggleGroup> group;
    /// Raised on every change, also one made by code.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Apply(bool value, bool notify);

    bool on = false;
};

}  // namespace tarnhill
