#pragma once

#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// The approach zone of a stop or yield sign: slowing down inside pays once, leaving without it breaks the rule.
/// A stop sign that has paid switches its parent off, a yield sign itself.
class StopSign : public CarTrigger {
public:
    bool carStopped = false;
    bool isStopper = false;  ///< On the line object, where the component does nothing.
    bool isYieldStopSign = false;
    float StopSpeed = 5;    ///< The highest speedometer reading that counts as stopped.
    float YieldSpeed = 20;  ///< The highest that counts as yielding.
    Vantrel::LocalisableText yieldMessage{false, "Yield sign followed!"};
    Vantrel::LocalisableText stopSignMessage{false, "Stop sign followed!"};
    Vantrel::LocalisableText roadsignMessage{false, "Oops! You missed a road sign!"};
    Ref<SceneObject> myChild;            ///< The stop line, which is off while the car has stopped.
    bool collidedWithWrongSide = false;  ///< This approach pays no reward.
    bool rewarded = false;

private:
    void OnStart() override;
    void OnCarEnter(Collider& body) override;
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void PayReward();

    Ref<VehicleControl> playerCar;
};

/// Lies on the wrong way into a sign's zone, so that coming from there earns nothing.
class CorrectEntryForStop : public CarTrigger {
public:
    Ref<StopSign> myStop;

private:
    void OnCarEnter(Collider& body) override;
};

/// The strict stop line, in two volumes: an outer zone in which a full stop disarms the line, and the line itself,
/// its first child, which has `isStopper` set.
class StopSign1 : public CarTrigger {
public:
    bool carStopped = false;
    bool isStopper = false;
    bool disableAfterStop = false;  ///< The line switches itself off after it has fired.
    bool instantGameOver = false;   ///< The line ends the level, even with the revive switch on.
    bool isYieldStopSign = false;

private:
    void OnStart() override;
    void OnCarEnter(Collider& body) override;
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void OnLineCrossed();

    Ref<VehicleControl> playerCar;
    Ref<SceneObject> myChild;
};

}  // namespace tarnhill
