#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class Animator;

/// Weighs the car when the scene says so; a heavy one gets a popup at every second weighing.
class WeightStation : public Component {
public:
    bool isWeightCheckOk = false;
    float WeightLimit = 2000;  ///< Kilograms.
    Event<> OnWeightChekOK;

    void ShowPopUp();
};

/// A bend that tips a car over when it is driven too fast, which ends the level.
class TruckRollOver_Trigger : public CarTrigger {
public:
    int allowedSpeedLimit = 0;  ///< As the speedometer reads.
    bool isRollingRight = true;

private:
    void OnStart() override;
    void OnCarStay(Collider& body) override;
    float direction() const { return isRollingRight ? -1.f : 1.f; }

    Ref<VehicleControl> vCar;
    Timer delayedEnd;
};

/// Ground that is closed to the player: its volume warns once, its solid parts at every bump.
class RestrictedArea : public CarTrigger {
public:
    std::string msg;
    std::vector<Ref<SceneObject>> relatedObj;  ///< Switched off with the warning.
    bool msgDisplayed = false;
    bool signalDodge = false;  ///< A way round a traffic light: noted without a message.

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCarEnter(Collider& body) override;
};

/// The zone beside a stopped school bus, which lasts `selfDestroyTime`, or the one that travels with a cyclist.
class ColliderGeneric : public CarTrigger {
public:
    int selfDestroyTime = 10;  ///< Seconds.
    bool isCycling = false;

    void DisableObj() { Owner().SetActive(false); }

private:
    void OnStart() override;
    void OnCarEnter(Collider& body) override;
};

/// Holds a bike still while the car is inside.
class BikeStopTrigger : public CarTrigger {
public:
    Ref<Component> myObject;  ///< What moves the bike forward.
    Ref<Animator> myObjectAnime;

private:
    void OnCarStay(Collider& /*body*/) override { SetRiding(false); }
    void OnCarExit(Collider& /*body*/) override { SetRiding(true); }
    void SetRiding(bool riding);
};

/// Lets the instructor say something friendly whenever the car enters or bumps into it.
class NotificationCollider : public CarTrigger {
public:
    Vantrel::LocalisableText message;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCarEnter(Collider& /*body*/) override { Speak(); }
    void Speak();
};

/// Raises a scene event `delay` seconds after it starts, and at every entry of the car.
class ObjectEnableTrigger : public CarTrigger {
public:
    Event<> OnTriggerAction;
    float delay = 10;

    void ActionInvoke() { OnTriggerAction.Raise(); }

private:
    void OnStart() override;
    void OnCarEnter(Collider& /*body*/) override { ActionInvoke(); }
};

}  // namespace tarnhill
