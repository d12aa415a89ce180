#pragma once

#include <optional>

#include "engine/physics/Physics.h"

namespace tarnhill {

struct CollisionMesh;

/// A collider's shape in world space.
struct Volume {
    enum class Kind { Box, Capsule, Plane, Mesh };

    Kind kind = Kind::Box;
    Pose pose;
    /// A box's half size. For a capsule, y is half the length of its axis, which is 0 for a sphere. A mesh's scale.
    Vec3 extents;
    float radius = 0;
    const CollisionMesh* mesh = nullptr;

    static Volume Sphere(Vec3 center, float radius) { return {Kind::Capsule, {center, {}}, {}, radius}; }

    bool IsConvex() const { return kind == Kind::Box || kind == Kind::Capsule; }
    /// Whether only the pose differs.
    bool HasShapeOf(const Volume& other) const;
    Bounds ComputeBounds() const;
};

/// False unless both are convex.
bool Overlap(const Volume& a, const Volume& b);
/// These two leave the hit's collider unset, and miss from inside.
std::optional<RaycastHit> RaycastBox(const Volume& box, const Ray& ray, float maxDistance);
std::optional<RaycastHit> RaycastPlane(const Volume& plane, const Ray& ray, float maxDistance);

}  // namespace tarnhill
