#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class Rigidbody;
struct ColliderProxy;
struct Volume;

/// A shape that things hit, or with `isTrigger` a volume that reports what passes through it. Its tag and layer
/// are those of its object, and it follows the object's transform, scale included.
///
/// With a `Rigidbody` on its object or an ancestor it is part of that body. Otherwise it is static: it costs nothing
/// per step, yet may still be moved or switched on and off. Two colliders report to each other only if at least
/// one belongs to a body, so whatever should set off static triggers needs one (a kinematic one will do). A collider
/// that is switched off or destroyed inside a trigger sends no exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    float friction = 0.6f;  ///< The values of two touching colliders are multiplied.

    Collider();
    ~Collider() override;

    const std::string& Tag() const { return Owner().tag; }
    bool HasTag(std::string_view tag) const { return Owner().tag == tag; }
    /// Null for a static collider.
    Rigidbody* AttachedBody() const;
    Bounds WorldBounds() const;
    /// Call after changing a field or the layer of a collider that is already in use.
    void Refresh();

private:
    friend struct ColliderProxy;

    virtual Volume WorldVolume() const = 0;
    void OnEnable() final;
    void OnDisable() final;
    void OnTransformChanged() final;

    std::unique_ptr<ColliderProxy> proxy;  ///< Present while enabled.
    // The body as of a structure version: traffic and queries ask for it many times a step.
    mutable Rigidbody* attachedBody = nullptr;
    mutable std::uint32_t attachedBodyVersion = 0;
};

class BoxCollider final : public Collider {
public:
    Vec3 center;
    Vec3 size{1};

    BoxCollider() = default;
    explicit BoxCollider(Vec3 boxSize, Vec3 boxCenter = {}) : center(boxCenter), size(boxSize) {}

private:
    Volume WorldVolume() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, Vec3 sphereCenter = {}) : center(sphereCenter), radius(sphereRadius) {}

private:
    Volume WorldVolume() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.

    CapsuleCollider() = default;
    CapsuleCollider(float capsuleRadius, float capsuleHeight, Vec3 capsuleCenter = {})
        : center(capsuleCenter), radius(capsuleRadius), height(capsuleHeight) {}

private:
    Volume WorldVolume() const override;
};

/// Endless solid ground through its object's position, facing the object's up direction. Static only, and
/// unseen by triggers.
class PlaneCollider final : public Collider {
    Volume WorldVolume() const override;
};

struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle; the winding doesn't matter.
};

/// A solid two-sided surface of triangles, for roads, ramps and terrain. Static only, and unseen by triggers.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;

    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> triangles) : mesh(std::move(triangles)) {}
    explicit MeshCollider(CollisionMesh triangles) : mesh(std::make_shared<CollisionMesh>(std::move(triangles))) {}

private:
    Volume WorldVolume() const override;
};

/// Adds a box-shaped trigger volume.
BoxCollider& AddTriggerBox(SceneObject& object, Vec3 size, Vec3 center = {});

/// A contact between two solid colliders, at least one of them on a body that isn't kinematic.
struct Collision {
    Collider& collider;     ///< The one that was touched.
    Rigidbody* body;        ///< Its body; null when it is static.
    Vec3 point;             ///< In the world.
    Vec3 normal;            ///< Points away from the touched collider.
    Vec3 relativeVelocity;  ///< The touched body's velocity less the receiver's, before the impact.

    /// The object of the touched body, or of the touched collider when that is static.
    SceneObject& Other() const;
};

}  // namespace tarnhill
