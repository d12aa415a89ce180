#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace tarnhill {

/// A line through points, addressed by the distance along it.
class Polyline {
public:
    Polyline() = default;
    explicit Polyline(const std::vector<Vec3>& through);

    /// The smoothest way from one point and direction to another: straight, arc and straight for a turn, and an
    /// S-curve for a sidestep.
    static Polyline Connecting(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection);

    /// A point that repeats the last one is dropped.
    void Append(Vec3 point);
    void Append(const Polyline& other);

    bool IsEmpty() const { return points.size() < 2; }
    const std::vector<Vec3>& Points() const { return points; }
    /// The distance of each point from the first.
    const std::vector<float>& Distances() const { return distances; }
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    /// Beyond either end the line goes straight on.
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;
    /// The point `offset` metres to the right of the line.
    Vec3 PointAt(float distance, float offset) const;
    /// Faces along the line, uphill or downhill with it.
    Pose PoseAt(float distance, float offset = 0) const;
    /// The distance along the line of its point nearest to `point`, looking only between `from` and `to`.
    float Project(Vec3 point, float from = 0, float to = kInfinity) const;

    Polyline Slice(float from, float to) const;
    Polyline Reversed() const;
    /// The parallel line `offset` metres to the right and `rise` metres higher.
    Polyline Shifted(float offset, float rise = 0) const;
    /// Evenly spaced points, at most `spacing` apart, with both ends.
    std::vector<Vec3> Sample(float spacing) const;

private:
    int SegmentAt(float distance) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
    /// Of each segment, per metre along it; kept because traffic and the route read them many times a step.
    std::vector<Vec3> directions;
};

/// The level unit vector to the right of `direction`.
inline Vec3 RightOf(Vec3 direction) { return Normalized(Vec3{direction.z, 0, -direction.x}); }

}  // namespace tarnhill
