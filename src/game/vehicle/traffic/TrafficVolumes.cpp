/*
 * Stops and restarts traffic cars as colliders enter and leave trigger volumes. Every hold and
 * release goes through `SetDriving`, which keeps no count of who asked, so the last call wins.
 * `AIBehaviour` therefore repeats its stops while their reason lasts, whereas the other two act on
 * single events.
 */
#include "game/vehicle/traffic/TrafficVolumes.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"

namespace tarnhill {
namespace {

/// Freezes a traffic car on the spot, or lets it drive on.
void SetDriving(Component* car, bool driving) {
    if (!car) return;
    // Disabling the component alone would leave the body its momentum, so its position is frozen
    // as well.
    if (auto* body = car->Sibling<Rigidbody>())
        body->constraints = driving ? Constraints::None : Constraints::FreezePosition;
    car->SetEnabled(driving);
}

/// The player's, or one of the traffic.
bool IsAnyCar(const Collider& collider) { return Contains(collider.Tag(), Tags::kCar); }

}  // namespace

void AIBehaviour::OnStart() {
    myCar = Owner().Parent()->Require<AiCar>();
    After(1, [this] { StopCar(); });
}

void AIBehaviour::StopCar() { SetDriving(myCar, false); }

void AIBehaviour::OnFrame() {
    // Tested each frame, so that a release from `OnTriggerExit` can't send a finished car off for
    // good.
    if (myCar->waypointsPassed >= myCar->waypointsContainer->Count()) StopCar();
}

void AIBehaviour::OnTriggerEnter(Collider& other) {
    if (!other.AttachedBody()) return;
    if (!isFrontDetector && other.HasTag(Tags::kCar)) {
        SetDriving(myCar, true);
        Owner().Require<Collider>().SetEnabled(false);
    } else if (isFrontDetector && IsAnyCar(other)) {
        StopCar();
        if (isEmergencyVehicle) EmergencyVehicleBlocked->Raise(reason);
    }
}

void AIBehaviour::OnTriggerStay(Collider& other) {
    // With two cars ahead, the first to leave releases this one; the other, still inside, stops it
    // again here.
    if (isFrontDetector && other.AttachedBody() && IsAnyCar(other)) StopCar();
}

void AIBehaviour::OnTriggerExit(Collider& other) {
    if (isFrontDetector && IsAnyCar(other)) SetDriving(myCar, true);
}

void SmartAICarFollowSigns::OnTriggerEnter(Collider& other) {
    AiCar* car = other.Owner().GetInParent<AiCar>();
    if (!car) return;
    myTriggerCar = car;
    if (isCarEnteringFromRightSide() && car->followSignals) StopAICar();
}

bool SmartAICarFollowSigns::isCarEnteringFromRightSide() const {
    // Both are unit vectors, so 0.8 allows about 37 degrees either side of the right axis; a car
    // at 45 degrees gives 0.71 and isn't held.
    return myTriggerCar && Dot(myTriggerCar->Owner().Forward(), Owner().Right()) > 0.8f;
}

void SmartAICarFollowSigns::StopAICar() { SetDriving(myTriggerCar, false); }

void SmartAICarFollowSigns::StartAICar() { SetDriving(myTriggerCar, true); }

void TSAIBehaviour::OnTriggerEnter(Collider& other) {
    if (IsAnyCar(other)) SetDriving(car, false);
}

void TSAIBehaviour::OnTriggerExit(Collider& other) {
    if (IsAnyCar(other)) SetDriving(car, true);
}

}  // namespace tarnhill
