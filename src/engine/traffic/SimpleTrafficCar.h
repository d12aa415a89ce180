#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/traffic/TrafficNetwork.h"

namespace tarnhill {

class Rigidbody;

/// A kinematic car that wanders over a traffic network: it keeps its distance, obeys stop lines and signals, and
/// enters a junction only when it can get through. Switched off, it stands where it is.
class SimpleTrafficCar : public Component {
public:
    Vec3 size{1.8f, 1.5f, 4.3f};
    float temper = 1;  ///< Scales the lanes' speeds.
    LayerMask obstacleLayers = 0;
    /// Bodies on these layers, such as the player's, have the right of way and aren't overtaken.
    LayerMask priorityLayers = 0;
    Polyline itinerary;  ///< Where this line goes on from a junction, the car takes that way instead of any.

    void PlaceOn(TrafficLane& lane, float distance);
    /// Gives up its claim on a junction; call it before the car is put away.
    void LeaveNetwork();

    float Speed() const { return speed; }
    bool IsInJunction() const { return !ahead.empty() && ahead.front()->IsInJunction(); }
    /// Game time at which it last moved or had a red light to wait for.
    float LastProgressTime() const { return lastProgressTime; }
    bool IsAtDeadEnd() const { return ahead.size() == 1 && along + size.z > ahead.front()->path.Length(); }

private:
    struct Obstacle;

    void OnCreate() override;
    void OnDisable() override { speed = 0; }
    void OnPhysicsStep() override;

    void PlanAhead();
    void Advance(float metres);
    /// The point of the planned drive so far from the middle of the car.
    Vec3 PointAhead(float distance) const;
    Pose CurrentPose() const;

    void Think();
    float SpeedForBends(float sight) const;
    float RoomBeforeObstacle(float sight) const;
    bool IsInTheWay(const Obstacle& thing, Vec3 point, Vec3 direction) const;
    float RoomBeforeJunction(float sight);
    bool MayEnter(const TrafficLane& link) const;
    bool HasPriorityTraffic(const TrafficLane& link) const;
    void Claim(TrafficLane* link);

    Ref<Rigidbody> body;
    std::deque<TrafficLane*> ahead;  ///< The lane that the middle of the car is on, and those planned after it.
    const TrafficLane* behind = nullptr;
    TrafficLane* claimed = nullptr;
    float along = 0;
    float speed = 0;
    float wantedSpeed = 0;
    float room = 0;  ///< How much farther it may go.
    float stoodAtLine = 0;
    float lastProgressTime = 0;
    int stepsUntilThought = 0;
};

}  // namespace tarnhill
