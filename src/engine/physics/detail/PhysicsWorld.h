#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/detail/ColliderGrid.h"
#include "engine/physics/detail/TouchReporter.h"
#include "engine/physics/detail/WheelSolver.h"

namespace tarnhill {

class BulletWorld;
class HingeProxy;

/// The physics of one launch. Bullet moves the bodies and resolves their contacts; triggers and queries go through
/// a grid of our own, because Bullet's ghost objects report false overlaps and miss true ones.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Proxies share the ownership, so the order in which a launch is torn down doesn't matter.
    static const std::shared_ptr<PhysicsWorld>& Shared();

    BulletWorld& Bullet() { return *bullet; }
    ColliderGrid& Grid() { return grid; }
    WheelSolver& Wheels() { return wheels; }
    std::uint64_t NextId() { return ++lastId; }

    void SetLayersMeet(int layerA, int layerB, bool meet);
    bool LayersMeet(int layerA, int layerB) const { return !(avoidedLayers[layerA] & MaskOf(layerB)); }

    void AddPending(ColliderProxy& collider);
    void RemovePending(ColliderProxy& collider);
    /// Brings every changed collider up to date.
    void ApplyPending();
    void AddBody(BodyProxy& body) { bodies.push_back(&body); }
    void RemoveBody(BodyProxy& body) { std::erase(bodies, &body); }
    void WakeBodiesIn(const Bounds& area);
    void AddHinge(HingeProxy& hinge) { hinges.push_back(&hinge); }
    void RemoveHinge(HingeProxy& hinge) { std::erase(hinges, &hinge); }
    void ReleaseHinges(const BodyProxy& body);

    void ShowPoses(float blend);
    void Step();

    /// The nearest hit among the colliders that `accepts`, as of the last `ApplyPending`.
    template <class Filter>
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, ColliderGrid::Kinds kinds, Filter&& accepts) {
        std::optional<RaycastHit> nearest;
        grid.Search(SweptBounds(ray, maxDistance, 0), kinds, [&](ColliderProxy& collider) {
            if (!accepts(collider)) return;
            if (auto hit = collider.Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
        });
        return nearest;
    }
    static Bounds SweptBounds(const Ray& ray, float distance, float radius);

private:
    void FindContacts();
    void FindTriggerOverlaps();

    std::unique_ptr<BulletWorld> bullet;
    ColliderGrid grid;
    WheelSolver wheels;
    TouchReporter triggers{TouchReporter::Kind::Triggers};
    TouchReporter contacts{TouchReporter::Kind::Contacts};
    std::vector<ColliderProxy*> pending;  ///< Has gaps where colliders have gone.
    std::vector<BodyProxy*> bodies;
    std::vector<HingeProxy*> hinges;
    std::array<LayerMask, 32> avoidedLayers{};
    std::uint64_t lastId = 0;
};

}  // namespace tarnhill
