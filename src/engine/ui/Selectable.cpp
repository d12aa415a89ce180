/*
 * Counts the fingers that hold a control, so that only the first press and the last release raise
 * events and restart the easing.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace tarnhill {
namespace {

constexpr float kReleaseSeconds = 0.12f;

}  // namespace

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

float Selectable::PressAmount() const {
    // At 0.03 seconds after the release this gives 1 - 0.25 = 0.75. The initial changedAt of minus
    // infinity gives 0.
    return IsPressed() ? 1 : 1 - Clamp01((Time::RealNow() - changedAt) / kReleaseSeconds);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) SetFingers(fingers + 1);
}

// A press on a control that isn't interactable goes uncounted but its release still comes, so the
// count stops at zero.
void Selectable::OnPointerUp(const PointerEvent&) { SetFingers(std::max(fingers - 1, 0)); }
void Selectable::OnDisable() { SetFingers(0); }

void Selectable::SetFingers(int count) {
    const bool wasPressed = IsPressed();
    fingers = count;
    if (IsPressed() == wasPressed) return;
    changedAt = Time::RealNow();
    (IsPressed() ? onPress : onRelease).Raise();
}

}  // namespace tarnhill
