#pragma once

#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// Takes the brakes away: slow motion, a popup that explains it, and then a brake pedal that is dead while the car
/// rolls forwards.
class BrakeFail_Trigger : public CarTrigger {
public:
    float SlowTimeScale = 0.01f;
    float PopUpDelay = 1;  ///< Seconds of slowed game time.

    void ShowBrakefailPopup();
    /// Gives the player's anti-lock setting back when the app ended during a brake failure. Called at launch.
    static void RestoreInterruptedAbs();

private:
    void OnCreate() override;
    void OnCarEnter(Collider& body) override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Vantrel::DialogInstance> _popup;
    bool prevABS = true;
    bool brakesGone = false;
};

/// Wins the level when the car comes to rest inside.
class BrakeFailEndZone : public CarTrigger {
public:
    float StopSpeedThreshold = 0.5f;  ///< As the speedometer reads.
    bool isStopped = false;

private:
    void OnCarStay(Collider& body) override;
};

}  // namespace tarnhill
