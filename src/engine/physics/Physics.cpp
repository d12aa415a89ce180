/*
 * Answers ray, sphere and box queries from the shared `PhysicsWorld` and passes the frame loop's
 * calls on to it. Each query has pending changes applied first, then filters by trigger kind and
 * layer mask.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace tarnhill::Physics {
namespace {

constexpr float kLongestCast = 5000;

PhysicsWorld& UpToDateWorld() {
    PhysicsWorld& world = *PhysicsWorld::Shared();
    world.ApplyPending();
    return world;
}

ColliderGrid::Kinds KindsFor(Triggers triggers) {
    return triggers == Triggers::Include ? ColliderGrid::Kinds::Both : ColliderGrid::Kinds::Solids;
}

bool IsOn(const ColliderProxy& collider, LayerMask layers) { return layers & MaskOf(collider.layer); }

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (!(maxDistance > 0)) return {};
    return UpToDateWorld().Raycast(ray, std::min(maxDistance, kLongestCast), KindsFor(triggers),
                                   [&](const ColliderProxy& collider) { return IsOn(collider, layers); });
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                      Triggers triggers) {
    // The cap keeps the swept bounds finite even when `maxDistance` is infinite.
    const float distance = std::min(maxDistance, kLongestCast);
    const Bounds swept = PhysicsWorld::SweptBounds(ray, distance, radius);
    std::vector<RaycastHit> hits;
    UpToDateWorld().Grid().Search(swept, KindsFor(triggers), [&](ColliderProxy& collider) {
        if (!IsOn(collider, layers)) return;
        // The grid search goes by bounds alone, so the exact test decides.
        if (auto hit = collider.SphereCast(ray, radius, distance)) hits.push_back(*hit);
    });
    // The search doesn't go by distance. A stable sort leaves equal distances, such as several
    // hits at 0, in the order found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::vector<Collider*> OverlapBox(const Pose& center, Vec3 size, LayerMask layers, Triggers triggers) {
    // A `Volume` holds half extents, while `size` is the full edge length: 2 becomes 1.
    const Volume box{Volume::Kind::Box, center, size * 0.5f};
    std::vector<Collider*> found;
    UpToDateWorld().Grid().Search(box.ComputeBounds(), KindsFor(triggers), [&](ColliderProxy& collider) {
        // The bounds of a turned box reach beyond the box itself, so they can bring in colliders
        // that it doesn't touch.
        if (IsOn(collider, layers) && Overlap(box, collider.volume)) found.push_back(&collider.collider);
    });
    return found;
}

void SetLayersMeet(int layerA, int layerB, bool meet) { PhysicsWorld::Shared()->SetLayersMeet(layerA, layerB, meet); }
bool LayersMeet(int layerA, int layerB) { return PhysicsWorld::Shared()->LayersMeet(layerA, layerB); }

// A blend of 1 stands for the pose of the latest step, without any blending.
void RestorePoses() { PhysicsWorld::Shared()->ShowPoses(1); }
void Step() { PhysicsWorld::Shared()->Step(); }
void InterpolatePoses(float blend) { PhysicsWorld::Shared()->ShowPoses(blend); }

}  // namespace tarnhill::Physics
