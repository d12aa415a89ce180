/*
 * Places walkers in scene slots and moves them along waypoints. The controller fills each slot
 * from a random template and, once there is a player's car, switches on the slots near it.
 * SmartPedestrian turns its object to the next waypoint and freezes it far from the car, while
 * MoveForward takes the steps along that heading. A stop volume halts the two together, and a
 * trigger touched by the car sets them going again. pedestrianNew works apart from these, through
 * physics forces.
 */
#include "game/vehicle/traffic/Pedestrians.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kSlotRange = 1000;
constexpr float kAwakeRange = 100;

// Null until there is a player's car, so callers must check.
const SceneObject* PlayerCarObject() {
    const VehicleControl* driven = PlayerCar();
    return driven ? &driven->Owner() : nullptr;
}

// With several containers the last child's wins; with none the result is null. The controller and
// the walker both use this, so they agree on the path.
WaypointContainer* LastContainerIn(const SceneObject& slot) {
    WaypointContainer* last = nullptr;
    for (const SceneObject* child : slot.Children()) {
        if (auto* container = child->Get<WaypointContainer>()) last = container;
    }
    return last;
}

void SetMoving(SceneObject& pedestrian, bool moving) {
    if (auto* mover = pedestrian.Get<MoveForward>()) mover->SetEnabled(moving);
    if (auto* guide = pedestrian.Get<SmartPedestrian>()) guide->SetEnabled(moving);
}

}  // namespace

void SmartPedestrianController::OnStart() {
    if (pedestrianTemplates.empty()) return;
    for (SceneObject* slot : pedestrianParent->Children()) {
        const int drawn = Random().Range(0, static_cast<int>(pedestrianTemplates.size()) - 1);
        const WaypointContainer* path = LastContainerIn(*slot);
        Instantiate(pedestrianTemplates[drawn], {path ? path->At(0) : Vec3{}, {}}, slot);
        pedestrians.emplace_back(slot);
    }
    UpdatePedestrians();
}

void SmartPedestrianController::UpdatePedestrians() {
    const SceneObject* car = PlayerCarObject();
    // The pedestrians' scene may start before the car is placed (a package car comes later still). Nothing else
    // switches a slot on, so without the wait such a level would have no pedestrians at all.
    if (!car) {
        After(0.1f, [this] { UpdatePedestrians(); });
        return;
    }
    // The distance is tested in this one pass, and a slot out of range now isn't tried again from
    // here.
    for (SceneObject* slot : pedestrians) {
        if (slot && Distance(car->Position(), slot->Position()) < kSlotRange) slot->SetActive(true);
    }
}

void MoveForward::OnFrame() {
    // The animator can hold the walker in place even while this component is enabled.
    if (anim && anim->CurrentState() == standingState) return;
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * Time::Delta()));
}

void SmartPedestrian::OnStart() {
    waypointsContainer = LastContainerIn(*Owner().Parent());
    MoveTowards(waypointsContainer->At(currentWaypoint));
    // A train takes no animator here. SetFrozen uses `anim`, so OnFrame must not freeze trains.
    if (isTrain) return;
    anim = Owner().Require<Animator>();
    anim->Play("Walk");
}

void SmartPedestrian::OnFrame() {
    const SceneObject* car = PlayerCarObject();
    // Without a car the distance counts as 0, so nobody freezes for want of one.
    const float fromCar = car ? Distance(car->Position(), Owner().Position()) : 0;
    // While the car is beyond 100, the last line of this method puts the timer back to 1 every
    // frame. It can run out only after the car has come back, so the walker wakes about a second
    // later. Waypoints aren't checked meanwhile.
    if (timer > 0) {
        timer -= Time::Delta();
        if (timer <= 0) SetFrozen(fromCar >= kAwakeRange);
    } else if (Distance(Owner().Position(), waypointsContainer->At(currentWaypoint)) < 1) {
        currentWaypoint = (currentWaypoint + 1) % waypointsContainer->Count();
        MoveTowards(waypointsContainer->At(currentWaypoint));
    }
    if (fromCar > kAwakeRange && !isTrain) SetFrozen(true);
}

void SmartPedestrian::SetFrozen(bool value) {
    // Set before the early return, so that a repeated call on a frozen walker still renews the
    // wait.
    if (value) timer = 1;
    if (std::exchange(frozen, value) == value) return;
    if (auto* mover = Sibling<MoveForward>()) mover->SetEnabled(!frozen);
    anim->SetEnabled(!frozen);
    // The children are switched off, not this object, whose OnFrame has to keep running to end the
    // freeze.
    for (SceneObject* child : Owner().Children()) child->SetActive(!frozen);
}

void PedestrianRoadSign::OnFrame() {
    if (!keepVertical) return;
    const Vec3 angles = Owner().LocalEulerAngles();
    Owner().SetLocalEulerAngles({90, angles.y, angles.z});
}

void PedestrianRoadSign::OnTriggerEnter(Collider& other) {
    Log::Debug("pedestrian collided with {} {}", other.Tag(), other.Owner().name);
    if (!other.HasTag(Tags::kStop)) return;
    StopPedestrin();
    // With the guide off as well, neither its waypoint turns nor its freeze timer run until
    // PedestrianTrigger enables both.
    SetMoving(Owner(), false);
}

void PedestrianTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kCar)) return;
    myPedestrian->StartPedestrian();
    SetMoving(myPedestrian->Owner(), true);
    // The car can set the walker going only once through this volume.
    Owner().Require<BoxCollider>().SetEnabled(false);
}

void pedestrianNew::OnPhysicsStep() {
    constexpr float kPush = 5000;
    const Vec3 targetPoint = Flat(waypoints.at(currentWaypoint)->Position() - Owner().Position());
    const Quat targetRotation = LookRotation(targetPoint);
    Rigidbody& rb = Owner().Require<Rigidbody>();
    // Covers a share of the remaining turn each step, 4% at 0.02 s. The push follows the present
    // facing, not the target, so the path bends round gradually.
    rb.MoveRotation(Slerp(Owner().Rotation(), targetRotation, 2 * Time::Delta()));
    rb.AddForce(Owner().Forward() * (kPush * Time::Delta()));
}

void pedestrianNew::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::kWaypoint)) return;
    // The marker's name is the index of the waypoint to make for next. A name that is no number,
    // or "7" among five waypoints, leads back to the first.
    const int named = ParseInt(other.Owner().name).value_or(0);
    currentWaypoint = named >= 0 && named < std::ssize(waypoints) ? named : 0;
}

}  // namespace tarnhill
