#pragma once

#include <string>

#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// A forbidden U-turn, on which the instructor comments according to the health left. It counts no rule.
class UTurn : public CarTrigger {
public:
    bool isCorrectSide = false;  ///< Either side flag makes the volume do nothing.
    bool isWrongSide = false;
    bool instantDeath = false;
    std::string msg1;  ///< Said kindly, at higher health.
    std::string msg2;  ///< Said sternly, at the last.

private:
    void OnCarEnter(Collider& body) override;
};

/// Warns, once in a play, a car whose rotation has no negative y component: one that heads east rather than west.
class WrongSide : public CarTrigger {
public:
    std::string msg;
    bool isMsgShowed = false;

    /// Takes one point of health.
    void causeDamage();

private:
    void OnCarEnter(Collider& body) override;
};

/// Notes that the car has crossed a double line, without a message. Outside free drive it then switches itself off.
class DoubleLine : public CarTrigger {
public:
    bool damageDone = false;

    void ResetDamage() { damageDone = false; }

private:
    void OnCarEnter(Collider& body) override;
};

/// A high-occupancy lane, which only heavy vehicles may use.
class HOVL : public CarTrigger {
public:
    bool isPassengerMoreThanOne = false;
    Vantrel::LocalisableText reason{false, "Maintain HOVL"};

private:
    void OnStart() override { ReadOccupancy(); }
    void OnCarEnter(Collider& body) override;
    void ReadOccupancy();
};

/// Counts a broken rule for every physics step in which the car stands inside.
class NoParkingLane : public CarTrigger {
public:
    std::string reason = "No Parking!";

protected:
    virtual void OnStanding(Collider& body);

private:
    void OnStart() override;
    void OnCarStay(Collider& body) override;

    Ref<VehicleControl> vCar;
};

/// Doubles the penalty amounts while the car is inside.
class DoubleFineZone : public CarTrigger {
private:
    void OnCarEnter(Collider& body) override { OnCarStay(body); }
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void OnDestroy() override;
};

}  // namespace tarnhill
