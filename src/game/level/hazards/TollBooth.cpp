#include "game/level/hazards/TollBooth.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/Layers.h"

namespace tarnhill {

void TollBooth_Trigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Tags::kTrafficCar)) SetPaid(true);
}

void TollBooth_Trigger::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::kTrafficCar) && isTollPaid) SetPaid(false);
    CarTrigger::OnTriggerExit(other);
}

void TollBooth_Trigger::OnCarStay(Collider&) {
    if (isTollPaid || isPopUpShown || !isCarEnteringFromRightSide()) return;
    isPopUpShown = true;
    _popup = RuleSteps::FreezeAndAsk(*this, "PayTollPopup", [this] {
        isPopUpShown = false;
        SetPaid(true);
    });
}

void TollBooth_Trigger::OnCarExit(Collider&) {
    if (isTollPaid) SetPaid(false);
    if (_popup && isPopUpShown) _popup->DoneCancel();
}

void TollBooth_Trigger::OnDestroy() {
    // The flags are shared and outlive the level. A level left with the toll dialog open would keep every later
    // booth from asking, its barrier shut for good; one left while a toll stood paid would open the next for nothing.
    isTollPaid = false;
    isPopUpShown = false;
}

void TollBooth_Trigger::SetPaid(bool paid) {
    isTollPaid = paid;
    for (Animator* gate : allTollBoothAnimators) {
        if (gate) gate->SetTrigger(paid ? "OpenGate" : "CloseGate");
    }
}

}  // namespace tarnhill
