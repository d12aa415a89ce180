#pragma once

#include <memory>
#include <vector>

#include "engine/traffic/SimpleTrafficCar.h"

namespace tarnhill {

/// Keeps a pool of cars on the lanes around its object. It takes away those that fall behind or get stuck, and brings
/// them back where its object, usually a camera, isn't looking.
class TrafficSpawner : public Component {
public:
    std::shared_ptr<TrafficNetwork> network;
    std::vector<Ref<SimpleTrafficCar>> cars;  ///< An inactive one is off the road.

    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float metres) { maxDistance = metres; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Tend();
    bool ShouldRetire(const SimpleTrafficCar& car) const;
    bool IsInView(Vec3 point) const;
    void TrySpawn(SimpleTrafficCar& car, const std::vector<TrafficLane*>& nearby, bool mayBeSeen);

    float maxDistance = 150;
    bool hasFilledStreets = false;
};

}  // namespace tarnhill
