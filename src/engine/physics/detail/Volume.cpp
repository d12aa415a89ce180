/*
 * Tests shapes for overlap, casts rays at boxes and planes, and computes bounds. `Overlap` picks
 * the test by kind: two boxes go through separating axes, while a pair with a capsule becomes a
 * search along an axis for the point nearest to the other shape. Box tests first move the other
 * side into a box's own frame, where its faces line up with the coordinate axes. Shapes that just
 * touch count as overlapping.
 */
#include "engine/physics/detail/Volume.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"

namespace tarnhill {
namespace {

// Half the side of the cube that serves as a plane's bounds, centred on the world's origin
// whatever the pose.
constexpr float kPlaneReach = 1e6f;

struct Segment {
    Vec3 from, to;

    Vec3 At(float share) const { return from + (to - from) * share; }
    Vec3 Nearest(Vec3 point) const {
        const Vec3 span = to - from;
        const float lengthSquared = Dot(span, span);
        // A sphere's axis has no length, which would make the division 0 / 0.
        return lengthSquared == 0 ? from : At(Clamp01(Dot(point - from, span) / lengthSquared));
    }
};

Segment AxisOf(const Volume& capsule) {
    const Vec3 half = capsule.pose.rotation * Vec3{0, capsule.extents.y, 0};
    return {capsule.pose.position - half, capsule.pose.position + half};
}

Vec3 IntoFrame(const Pose& frame, Vec3 point) { return glm::conjugate(frame.rotation) * (point - frame.position); }

/// Whether a segment comes within `reach` of a convex set. The distance is convex along the segment, so a ternary
/// search finds its minimum.
template <class NearestInSet>
bool ComesWithin(const Segment& segment, float reach, NearestInSet nearest) {
    constexpr int kIterations = 20;
    const auto distanceAt = [&](float share) { return Distance(segment.At(share), nearest(segment.At(share))); };
    // A sphere's segment is a single point, so the loop is skipped and the last line alone
    // decides.
    float low = 0, high = segment.from == segment.to ? 0 : 1;
    for (int i = 0; i < kIterations && low < high; ++i) {
        // Each round keeps two thirds of the range, so 20 rounds narrow it to about 0.0003 of the
        // segment.
        const float third = (high - low) / 3;
        const float first = distanceAt(low + third), second = distanceAt(high - third);
        if (std::min(first, second) <= reach) return true;
        if (first < second) {
            high -= third;
        } else {
            low += third;
        }
    }
    return distanceAt(low) <= reach;
}

bool BoxMeetsCapsule(const Volume& box, const Volume& capsule) {
    const Segment axis = AxisOf(capsule);
    return ComesWithin({IntoFrame(box.pose, axis.from), IntoFrame(box.pose, axis.to)}, capsule.radius,
                       [&](Vec3 point) { return glm::clamp(point, -box.extents, box.extents); });
}

bool CapsulesMeet(const Volume& a, const Volume& b) {
    const Segment axis = AxisOf(b);
    return ComesWithin(AxisOf(a), a.radius + b.radius, [&](Vec3 point) { return axis.Nearest(point); });
}

/// The separating-axis test, in the frame of `a`.
bool BoxesMeet(const Volume& a, const Volume& b) {
    const glm::mat3 axesOfB = glm::mat3_cast(glm::conjugate(a.pose.rotation) * b.pose.rotation);
    const glm::mat3 axesOfA{1};
    const Vec3 offset = IntoFrame(a.pose, b.pose.position);
    const auto separates = [&](Vec3 axis) {
        constexpr float kParallelEdgeSlack = 1e-5f;
        // With the vector on the left, the product holds its dot products with the columns, which
        // is the axis as `b` sees it.
        const float reach = Dot(glm::abs(axis), a.extents) + Dot(glm::abs(axis * axesOfB), b.extents);
        return std::abs(Dot(offset, axis)) > reach + kParallelEdgeSlack;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesOfA[i]) || separates(axesOfB[i])) return false;
    }
    // Parallel edges give a cross product near zero, along which offset and reach both vanish; the
    // slack keeps rounding from passing that off as a gap.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesOfA[i], axesOfB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

bool Volume::HasShapeOf(const Volume& other) const {
    constexpr float kTolerance = 1e-3f;
    return mesh == other.mesh && Distance(extents, other.extents) + std::abs(radius - other.radius) < kTolerance;
}

Bounds Volume::ComputeBounds() const {
    if (kind == Kind::Plane) return {Vec3{-kPlaneReach}, Vec3{kPlaneReach}};
    if (kind == Kind::Mesh) {
        Bounds local;
        if (mesh) {
            for (Vec3 vertex : mesh->vertices) local.Include(vertex);
        }
        // A missing or empty mesh shrinks to the point at its position.
        if (local.IsEmpty()) local.Include(Vec3{});
        return local.Transformed(Compose(pose.position, pose.rotation, extents));
    }
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    // A box of half size 1 turned by 45 degrees about y reaches 0.71 + 0.71 = 1.41 along x. A
    // sphere has no extents and reaches just its radius.
    const Vec3 reach =
        glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z + radius;
    return {pose.position - reach, pose.position + reach};
}

bool Overlap(const Volume& a, const Volume& b) {
    if (!a.IsConvex() || !b.IsConvex()) return false;
    if (a.kind == Volume::Kind::Box) return b.kind == Volume::Kind::Box ? BoxesMeet(a, b) : BoxMeetsCapsule(a, b);
    return b.kind == Volume::Kind::Box ? BoxMeetsCapsule(b, a) : CapsulesMeet(a, b);
}

std::optional<RaycastHit> RaycastBox(const Volume& box, const Ray& ray, float maxDistance) {
    const Vec3 origin = IntoFrame(box.pose, ray.origin);
    const Vec3 direction = glm::conjugate(box.pose.rotation) * ray.direction;
    float entry = -kInfinity, exit = maxDistance;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // The ray runs parallel to these two faces, so it misses unless it starts between them,
        // and there is nothing to divide by.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > box.extents[axis]) return {};
            continue;
        }
        const float side = Sign(direction[axis]);
        // The ray is inside the box from the latest slab entry to the earliest exit. With half
        // size 1, origin -3 and direction 1, this slab lasts from 2 to 4.
        const float slabEntry = (-side * box.extents[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (side * box.extents[axis] - origin[axis]) / direction[axis]);
        if (slabEntry > entry) {
            entry = slabEntry;
            normal = {};
            normal[axis] = -side;
        }
    }
    // `exit` started at `maxDistance`, so a box beyond that fails here too.
    if (entry < 0 || entry > exit) return {};
    return RaycastHit{nullptr, ray.At(entry), box.pose.rotation * normal, entry};
}

std::optional<RaycastHit> RaycastPlane(const Volume& plane, const Ray& ray, float maxDistance) {
    const Vec3 normal = plane.pose.rotation * kUp;
    const float height = Dot(ray.origin - plane.pose.position, normal);
    const float descent = -Dot(ray.direction, normal);
    // Level and rising rays are turned away before the division. From a height of 2, descending
    // 0.5 per unit, the hit is at 4.
    if (height < 0 || descent <= 0 || height > maxDistance * descent) return {};
    return RaycastHit{nullptr, ray.At(height / descent), normal, height / descent};
}

}  // namespace tarnhill
