#include "game/vehicle/controls/DrivingButtons.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"

namespace tarnhill {
namespace {

bool HasPlayedBefore() { return Prefs::GetInt("First Time") == 1; }

}  // namespace

void DrivingButtons::OnStart() {
    if (!isAcce && !isBrake) return;
    if (HasPlayedBefore()) {
        StopDrawingAttention();
    } else if (isBrake) {
        Owner().SetActive(false);
    }
}

void DrivingButtons::isDown() {
    isPressed = blinked = true;
    // The HUD stores "First Time" as it starts, so by now that can't tell whether the animator is still running.
    StopDrawingAttention();
}

void DrivingButtons::StopDrawingAttention() {
    if (auto* myAnimator = Sibling<Animator>()) myAnimator->SetEnabled(false);
    if (auto* myImage = Sibling<Image>()) myImage->color = kWhite;
}

}  // namespace tarnhill
