#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "engine/traffic/WaypointContainer.h"

namespace tarnhill {

/// Fills the pedestrian slots with random figures, and switches on those near the player's car.
class SmartPedestrianController : public Component {
public:
    std::vector<Template> pedestrianTemplates;  ///< The last of several is never drawn.
    Ref<SceneObject> pedestrianParent;          ///< Its children are the slots, each with a waypoint container.

    /// Waits for the car when it is still loading.
    void UpdatePedestrians();

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> pedestrians;
};

/// Carries a figure straight ahead, unless its animator has it standing.
class MoveForward : public Component {
public:
    float speed = 1.4f;
    std::string standingState = "Idle";

private:
    void OnStart() override { anim = Sibling<Animator>(); }
    void OnFrame() override;

    Ref<Animator> anim;
};

/// Turns a figure or a train from waypoint to waypoint, round and round. Far from the player a figure is frozen.
class SmartPedestrian : public Component {
public:
    bool isTrain = false;
    int currentWaypoint = 0;

    void MoveTowards(Vec3 destination) { Owner().LookAt(destination); }

private:
    void OnStart() override;
    void OnFrame() override;
    void SetFrozen(bool value);

    Ref<WaypointContainer> waypointsContainer;
    Ref<Animator> anim;
    float timer = 0;  ///< Until the next wake-up test; above 0 while frozen.
    bool frozen = false;
};

/// A pedestrian who waits at a crossing, and stops for good at a marker tagged "Stop".
class PedestrianRoadSign : public Component {
public:
    bool keepVertical = false;

    void StartPedestrian() { SetWalking(true); }
    void StopPedestrin() { SetWalking(false); }

private:
    void OnStart() override { StopPedestrin(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void SetWalking(bool walking) { Owner().Require<Animator>().SetBool("walking", walking); }
};

/// Sends a waiting pedestrian across when the player's car first arrives.
class PedestrianTrigger : public Component {
public:
    Ref<PedestrianRoadSign> myPedestrian;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A walker with a rigid body, pushed towards its waypoint. A volume tagged "way" names the next by its number.
class pedestrianNew : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    int currentWaypoint = 0;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarnhill
