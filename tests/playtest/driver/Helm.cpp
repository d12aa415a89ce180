#include "playtest/driver/Helm.h"

namespace tarnhill {
namespace {

Vec3 Chord(const Polyline& line, float at, float reach) {
    return Normalized(Flat(line.PointAt(at + reach) - line.PointAt(at - reach)));
}

/// Radians a metre, positive to the right, averaged over about `reach` either way.
float Curvature(const Polyline& line, float at, float reach) {
    const float before = Heading(Chord(line, at - reach, 1));
    return DeltaAngle(before, Heading(Chord(line, at + reach, 1))) * kDegToRad / (2 * reach);
}

}  // namespace

Helm::Helm(const RouteStretch& toFollow, const std::vector<LaneCue>& laneCues, const CarSense& car, float from)
    : stretch(&toFollow), lanes(laneCues), progress(from) {
    // Going forward, the rear axle trails the middle like a cart on a rope. In reverse it leads, along the route
    // itself.
    constexpr float kStep = 0.4f;
    constexpr float kOverrun = 8;
    const float rope = stretch->reversing ? 0 : car.middleToRearAxle;
    Vec3 axle = stretch->path.PointAt(from - stretch->start - rope);
    track.Append(axle);
    for (float along = from + kStep; along < stretch->End() + kOverrun; along += kStep) {
        const Vec3 middle = PoseAt(along).position;
        axle = middle - Normalized(middle - axle) * rope;
        track.Append(axle);
    }
}

void Helm::Update(const CarSense& car) {
    constexpr float kSearch = 5;
    const float along = progress - stretch->start;
    progress = stretch->start + stretch->path.Project(car.middle, along - kSearch, along + kSearch);
    onTrack = track.Project(car.RearAxle(), onTrack - kSearch, onTrack + kSearch);
    stray = Dot(car.RearAxle() - track.PointAt(onTrack), RightOf(Chord(track, onTrack, 1)));
}

float Helm::Steering(const CarSense& car, float lag) const {
    constexpr float kReactionSeconds = 0.18f;
    const float speed = std::abs(car.speed);
    const float sense = stretch->reversing ? -1.f : 1.f;
    // Metres in which an error dies away. A driver who acts late has to be gentler, or each correction overshoots.
    const float settling = std::max(0.6f * car.wheelbase, (0.6f + 2 * lag) * speed);
    const float wantedSlant = Clamp(-stray / (2 * settling), -0.5f, 0.5f);
    const float slant = DeltaAngle(Heading(Chord(track, onTrack, 1)), Heading(car.forward * sense)) * kDegToRad;
    const float bend = Curvature(track, onTrack + speed * (kReactionSeconds + lag), 0.5f + 0.15f * speed);
    const float curvature = bend + 2 * (wantedSlant - slant) / settling;
    return sense * std::atan(car.wheelbase * curvature) * kRadToDeg / car.steeringLock;
}

Pose Helm::PoseAt(float distance) const { return stretch->path.PoseAt(distance - stretch->start, OffsetAt(distance)); }

float Helm::BendAt(float distance) const { return std::abs(Curvature(stretch->path, distance - stretch->start, 2.5f)); }

float Helm::OffsetAt(float distance) const {
    constexpr float kMoveLength = 16;
    float offset = 0;
    for (const LaneCue& lane : lanes) {
        const float inside = std::min(distance - lane.from, lane.to - distance);
        offset += SmoothStep(0, lane.offset, InverseLerp(-kMoveLength, 0, inside));
    }
    return offset;
}

}  // namespace tarnhill
