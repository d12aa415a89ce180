/*
 * Builds lines of straight segments, including curves sampled into them, and measures along them
 * by distance from the start. `Append` is where points enter, and it keeps three lists in step:
 * `distances[i]` is the length up to `points[i]`, and `directions[i]` leads from there to the next
 * point. `SegmentAt` finds the segment for a distance and `PointAt` interpolates on it;
 * directions, poses, slices, shifted copies and samples are derived from these two.
 */
#include "engine/core/Polyline.h"

#include <algorithm>

namespace tarnhill {
namespace {

constexpr float kSamePoint = 0.01f;
constexpr int kCurveSteps = 8;
/// A curve is straight for this far at each end, so that lines parallel to it meet their neighbours.
constexpr float kLeadIn = 0.6f;

// The height component of the cross product: positive when `b` points to the right of `a`, and the
// sine of the turn if both are flat and of unit length.
float CrossY(Vec3 a, Vec3 b) { return a.z * b.x - a.x * b.z; }

// Joins two parallel lines with an S-curve. `SmoothStep` is level at both ends, so the curve
// leaves and meets the lead-ins without a kink. The middle runs forward only if `to` is more than
// two lead-ins, 1.2, ahead.
Polyline Sidestep(Vec3 from, Vec3 direction, Vec3 to) {
    const Vec3 ahead = direction * Dot(to - from, direction);
    const Vec3 aside = to - from - ahead;
    if (Length(aside) < kSamePoint) return Polyline({from, to});
    const Vec3 leadIn = direction * kLeadIn;
    Polyline line({from});
    for (int step = 0; step <= kCurveSteps; ++step) {
        const float t = float(step) / kCurveSteps;
        line.Append(from + leadIn + (ahead - 2.f * leadIn) * t + aside * SmoothStep(0, 1, t));
    }
    line.Append(to);
    return line;
}

}  // namespace

Polyline::Polyline(const std::vector<Vec3>& through) {
    for (Vec3 point : through) Append(point);
}

Polyline Polyline::Connecting(Vec3 from, Vec3 fromDirection, Vec3 to, Vec3 toDirection) {
    const float sine = CrossY(fromDirection, toDirection);
    if (std::abs(sine) < 0.02f) return Sidestep(from, fromDirection, to);

    // Distance from `from` to the corner where the two straight lines cross. The arc starts and
    // ends `reach` from that corner, which the shorter leg limits: with a right angle and legs of
    // 10 and 6, reach and radius are both 5.4.
    const float before = CrossY(to - from, toDirection) / sine;
    const Vec3 corner = from + fromDirection * before;
    const float reach = std::min(before, Dot(to - corner, toDirection)) - kLeadIn;
    const float angle = Angle(fromDirection, toDirection);
    const float radius = reach / std::tan(angle * kDegToRad / 2);
    const Vec3 inward = RightOf(fromDirection) * Sign(sine);
    const Vec3 arcStart = corner - fromDirection * reach;
    // One step per 3.5 of arc length, but at least 8: a quarter turn of radius 90 is 141 long and
    // gets 40.
    const int steps = std::max(kCurveSteps, int(radius * angle * kDegToRad / 3.5f));

    Polyline line({from});
    for (int step = 0; step <= steps; ++step) {
        const float turned = angle * kDegToRad * step / steps;
        line.Append(arcStart + radius * (fromDirection * std::sin(turned) + inward * (1 - std::cos(turned))));
    }
    line.Append(to);
    return line;
}

void Polyline::Append(Vec3 point) {
    const float step = points.empty() ? 0 : Distance(points.back(), point);
    if (!points.empty() && step < kSamePoint) return;
    distances.push_back(Length() + step);
    points.push_back(point);
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    // Never divides by zero, since points closer than `kSamePoint` were skipped above. Using the
    // stored distances rather than `step` lets `PointAt` reach the next point even where the
    // running sum was rounded.
    directions.push_back((points[last] - points[last - 1]) / (distances[last] - distances[last - 1]));
}

void Polyline::Append(const Polyline& other) {
    for (Vec3 point : other.points) Append(point);
}

// Needs at least two points. Distances off either end get the first or last segment, which
// `PointAt` then extends straight on; `DirectionAt` relies on that near the ends.
int Polyline::SegmentAt(float distance) const {
    const auto next = std::upper_bound(distances.begin(), distances.end(), distance);
    return Clamp(int(next - distances.begin()) - 1, 0, int(points.size()) - 2);
}

Vec3 Polyline::PointAt(float distance) const {
    const int segment = SegmentAt(distance);
    return points[segment] + directions[segment] * (distance - distances[segment]);
}

Vec3 Polyline::DirectionAt(float distance) const {
    // A chord over a short stretch turns smoothly through the corners between segments.
    constexpr float kReach = 0.25f;
    return Normalized(PointAt(distance + kReach) - PointAt(distance - kReach));
}

Vec3 Polyline::PointAt(float distance, float offset) const {
    return PointAt(distance) + RightOf(DirectionAt(distance)) * offset;
}

Pose Polyline::PoseAt(float distance, float offset) const {
    return {PointAt(distance, offset), LookRotation(DirectionAt(distance))};
}

// Gives the distance along the line, between `from` and `to`, that is nearest to `point`; of
// equally near places the first wins. A narrow range keeps the result on one stretch where the
// line passes close to itself.
float Polyline::Project(Vec3 point, float from, float to) const {
    from = Clamp(from, 0, Length());
    to = Clamp(to, from, Length());
    float best = from;
    float bestGap = kInfinity;
    for (int segment = SegmentAt(from), last = SegmentAt(to); segment <= last; ++segment) {
        const Vec3 direction = directions[segment];
        const float along = Clamp(distances[segment] + Dot(point - points[segment], direction),
                                  std::max(from, distances[segment]), std::min(to, distances[segment + 1]));
        const float gap = Distance(point, points[segment] + direction * (along - distances[segment]));
        if (gap < bestGap) {
            bestGap = gap;
            best = along;
        }
    }
    return best;
}

Polyline Polyline::Slice(float from, float to) const {
    Polyline part({PointAt(from)});
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (distances[i] > from && distances[i] < to) part.Append(points[i]);
    }
    part.Append(PointAt(to));
    return part;
}

Polyline Polyline::Reversed() const { return Polyline({points.rbegin(), points.rend()}); }

// The copy measures its own distances: the outer side of a bend grows longer and the inner
// shorter, so a distance on one line isn't the same place on the other.
Polyline Polyline::Shifted(float offset, float rise) const {
    Polyline line;
    for (float distance : distances) line.Append(PointAt(distance, offset) + kUp * rise);
    return line;
}

std::vector<Vec3> Polyline::Sample(float spacing) const {
    // Rounds up, so the gaps are equal and no wider than `spacing`, with both ends included: a
    // length of 10 at spacing 4 gives 3 steps and 4 points.
    const int steps = std::max(1, int(std::ceil(Length() / spacing)));
    std::vector<Vec3> samples;
    for (int step = 0; step <= steps; ++step) samples.push_back(PointAt(Length() * step / steps));
    return samples;
}

}  // namespace tarnhill
