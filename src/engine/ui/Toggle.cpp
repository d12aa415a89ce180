/*
 * Every change of a toggle goes through Apply, which updates its state, its group, its looks and
 * then its subscribers. The rule against switching off the active toggle binds clicks only;
 * SetIsOn can still do it.
 */
#include "engine/ui/Toggle.h"

namespace tarnhill {

Toggle* ToggleGroup::ActiveToggle() const { return active; }

void Toggle::SetIsOn(bool value) { Apply(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }
void Toggle::OnCreate() { Apply(on, false); }

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = on && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!on);
}

void Toggle::Apply(bool value, bool notify) {
    const bool changed = std::exchange(on, value) != value;
    if (group && (on || group->active == this)) {
        // The group names the new toggle before the old one is switched off, so the nested call
        // finds itself no longer active and leaves the group alone. The old toggle's event comes
        // first.
        Toggle* previous = std::exchange(group->active, on ? this : nullptr);
        if (previous && previous != this) previous->Apply(false, notify);
    }
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
    if (changed && notify) onValueChanged.Raise(on);
}

}  // namespace tarnhill
