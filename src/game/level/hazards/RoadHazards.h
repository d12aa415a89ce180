#pragma once

#include "game/level/rules/LaneRules.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class HingeJoint;

/// The exit of a fire house, in front of which the car must not stand.
class FireHouse_Trigger : public NoParkingLane {
public:
    FireHouse_Trigger() { reason = "Fire House"; }

private:
    void OnStanding(Collider& body) override;
};

/// Slippery ground: from `skidSpeedLimit` up, the tyres lose most of their grip.
class SkidSign : public CarTrigger {
public:
    int skidSpeedLimit = 20;  ///< As the speedometer reads.

private:
    void OnCarEnter(Collider& body) override;
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;

    float ogStiffness = 0;
};

/// The coupling of something to be towed, which hooks on to the first tow hook that touches it: `J`'s anchor is then
/// held at the hook, a child of the towing body.
class Tow_Trigger : public Component {
public:
    Ref<HingeJoint> J;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
};

}  // namespace tarnhill
