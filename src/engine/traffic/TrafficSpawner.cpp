/*
 * Recycles a pool of cars around the owner. Every half second, one pass lists the usable lanes
 * nearby, tries to place each parked car and parks those that have strayed or stalled. A car
 * retired in one pass comes back in a later one at the earliest.
 */
#include "engine/traffic/TrafficSpawner.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace tarnhill {
namespace {

constexpr float kTendSeconds = 0.5f;
constexpr float kNearestSpawn = 35;
constexpr float kClearOfJunctions = 18;
constexpr float kClearRoad = 36;
constexpr int kSpawnAttempts = 6;

/// How long a car may stand without a reason before it is taken away.
constexpr float kPatienceInJunction = 7;
constexpr float kPatienceUnseen = 22;
constexpr float kPatienceInView = 40;

}  // namespace

void TrafficSpawner::OnStart() {
    Every(0.1f, kTendSeconds, [this] {
        if (IsActiveAndEnabled()) Tend();
    });
}

void TrafficSpawner::OnDestroy() {
    for (SimpleTrafficCar* car : cars) {
        if (car) car->LeaveNetwork();
    }
}

void TrafficSpawner::Tend() {
    std::vector<TrafficLane*> nearby;
    for (TrafficLane& lane : network->lanes) {
        const float length = lane.path.Length();
        if (lane.IsInJunction() || lane.next.empty() || length < 2 * kClearOfJunctions) continue;
        // Half the length is added since only the midpoint is measured: with a range of 150, a 100
        // m lane counts up to 200 m away.
        if (Distance(lane.path.PointAt(length / 2), Owner().Position()) < maxDistance + length / 2)
            nearby.push_back(&lane);
    }
    for (SimpleTrafficCar* car : cars) {
        if (!car) continue;
        if (!car->Owner().ActiveSelf()) {
            // Only the first pass may place cars in view; after it they must appear unseen.
            if (!nearby.empty()) TrySpawn(*car, nearby, !hasFilledStreets);
        } else if (ShouldRetire(*car)) {
            car->LeaveNetwork();
            car->Owner().SetActive(false);
        }
    }
    hasFilledStreets = true;
}

bool TrafficSpawner::IsInView(Vec3 point) const {
    const Vec3 offset = Flat(point - Owner().Position());
    return Length(offset) < 0.8f * maxDistance && Angle(offset, Flat(Owner().Forward())) < 60;
}

bool TrafficSpawner::ShouldRetire(const SimpleTrafficCar& car) const {
    const Vec3 position = car.Owner().Position();
    if (car.IsAtDeadEnd() || Distance(position, Owner().Position()) > maxDistance) return true;
    // A car that stands for 30 seconds stays if in view, but goes if unseen or in a junction.
    const float patience = car.IsInJunction()   ? kPatienceInJunction
                           : IsInView(position) ? kPatienceInView
                                                : kPatienceUnseen;
    return Time::Now() - car.LastProgressTime() > patience;
}

void TrafficSpawner::TrySpawn(SimpleTrafficCar& car, const std::vector<TrafficLane*>& nearby, bool mayBeSeen) {
    for (int attempt = 0; attempt < kSpawnAttempts; ++attempt) {
        TrafficLane& lane = *Random().Pick(nearby);
        // Tend() drops lanes shorter than 36 m, so the range can't turn inside out; a 50 m lane
        // gives 18 to 32.
        const float along = Random().Range(kClearOfJunctions, lane.path.Length() - kClearOfJunctions);
        Pose pose = lane.path.PoseAt(along);
        const float distance = Distance(pose.position, Owner().Position());
        // The far limit stays inside the retiring distance, 142.5 against 150 m by default, so a
        // new car isn't taken away at once.
        if (distance < kNearestSpawn || distance > 0.95f * maxDistance || (!mayBeSeen && IsInView(pose.position)))
            continue;
        pose.position.y += 1;
        if (!Physics::OverlapBox(pose, {car.size.x, 1.4f, kClearRoad}, car.obstacleLayers | car.priorityLayers).empty())
            continue;

        car.PlaceOn(lane, along);
        car.SetEnabled(true);
        car.Owner().SetActive(true);
        return;
    }
}

}  // namespace tarnhill
