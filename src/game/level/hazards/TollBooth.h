#pragma once

#include <vector>

#include "engine/core/PerLaunch.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class Animator;

/// Stops time and asks a car that drives along its forward axis for the toll, then opens the gates. Traffic passes
/// free.
class TollBooth_Trigger : public CarTrigger {
public:
    std::vector<Ref<Animator>> allTollBoothAnimators;  ///< With the triggers "OpenGate" and "CloseGate".
    /// Shared by the booths of a level.
    static inline PerLaunch<bool> isTollPaid{false};
    static inline PerLaunch<bool> isPopUpShown{false};

    bool isCarEnteringFromRightSide() const { return IsCarHeadingAlong(Owner().Forward()); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void OnDestroy() override;
    void SetPaid(bool paid);

    Ref<Vantrel::DialogInstance> _popup;
};

}  // namespace tarnhill
