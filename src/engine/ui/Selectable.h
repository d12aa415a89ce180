#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Pointer.h"

namespace tarnhill {

/// The base of the controls. Its whole rectangle takes touches, with or without a graphic. The pressed and disabled
/// looks apply to the element and its descendants as they are drawn, and change none of their fields.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    float pressedScale = 1;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    /// For controls that are held, such as pedals. A press of an interactable control is always followed by its
    /// release, also when the control is hidden or covered meanwhile.
    Event<> onPress, onRelease;

    /// False also inside a canvas group that isn't interactable.
    bool IsInteractable() const;
    bool IsPressed() const { return fingers > 0; }
    /// Eases between 0, at rest, and 1, pressed.
    float PressAmount() const;

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void SetFingers(int count);

    int fingers = 0;
    float changedAt = -kInfinity;  ///< Real time.
};

}  // namespace tarnhill
