#pragma once

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Volume.h"

class btCollisionObject;
class btCollisionShape;

namespace tarnhill {

class BodyProxy;
class PhysicsWorld;

/// A block of grid cells, bounds included.
struct CellRange {
    int minX = 0, minZ = 0, maxX = 0, maxZ = 0;

    bool operator==(const CellRange&) const = default;
};

/// The physics' record of an enabled collider. Changes are only noted, and applied before the next step or query.
struct ColliderProxy {
    explicit ColliderProxy(Collider& source);
    ~ColliderProxy();

    /// Null for a collider that is switched off.
    static ColliderProxy* Of(const Collider& collider) { return collider.proxy.get(); }

    void NoteMoved();
    /// Anything may have changed, the body it belongs to included.
    void NoteChanged();
    void ApplyChanges();
    /// Made on first use.
    btCollisionShape& Shape();
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance);

    // What a grid search reads comes first.
    Bounds bounds;
    unsigned visitStamp = 0;
    int layer = 0;
    bool isTrigger = false;
    BodyProxy* body = nullptr;

    Collider& collider;
    std::shared_ptr<PhysicsWorld> world;
    const std::uint64_t id;  ///< Rises with every enabling, which puts reports in a repeatable order.
    Volume volume;
    Pose poseInBody;
    std::optional<CellRange> cells;           ///< Where the grid has it.
    std::optional<std::size_t> pendingIndex;  ///< Its place in the world's list of noted changes.

private:
    void Attach(BodyProxy* newBody);
    void Detach();
    BodyProxy* FindBody() const;
    Pose PoseIn(const BodyProxy& frame) const;

    bool needsRebuild = true;
    std::shared_ptr<btCollisionShape> shape;          ///< A mesh's may be shared with other colliders.
    std::unique_ptr<btCollisionObject> staticObject;  ///< For a solid collider without a body.
};

}  // namespace tarnhill
