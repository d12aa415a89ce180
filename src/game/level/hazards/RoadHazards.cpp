/*
 * Trigger volumes and couplings on the road: SkidSign saves the car's stiffness on entry, switches
 * it by speed while the car stays and puts it back on exit, and Tow_Trigger ties its hinge to a
 * tow hook.
 */
#include "game/level/hazards/RoadHazards.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

void FireHouse_Trigger::OnStanding(Collider& body) {
    NoParkingLane::OnStanding(body);
    Log::Debug("duducted from traffic collider {} this name {}", body.Owner().name, Owner().name);
}

void SkidSign::OnCarEnter(Collider&) {
    if (const VehicleControl* car = PlayerCar()) ogStiffness = car->carSetting.stiffness;
}

void SkidSign::OnCarStay(Collider&) {
    constexpr float kSkiddingStiffness = 0.5f;
    if (VehicleControl* car = PlayerCar()) {
        // Chosen anew at each stay, so slowing down inside brings the grip back: with the default
        // limit of 20, a speed of 19 gives the saved stiffness and 20 gives 0.5.
        car->carSetting.stiffness = car->speed < skidSpeedLimit ? ogStiffness : kSkiddingStiffness;
    }
}

void SkidSign::OnCarExit(Collider&) {
    if (VehicleControl* car = PlayerCar()) car->carSetting.stiffness = ogStiffness;
}

void Tow_Trigger::OnCreate() { J->connectedBody = Sibling<Rigidbody>(); }

void Tow_Trigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kTowCar)) return;
    J->autoConfigureConnectedAnchor = false;
    J->connectedBody = other.AttachedBody();
    J->connectedAnchor = other.Owner().LocalPosition();
}

}  // namespace tarnhill
