#include "engine/render/Skyline.h"

#include <glm/common.hpp>

namespace tarnhill {

Skyline::Skyline(Vec3 viewer) : eye(viewer) {
    if (Occluders::All().empty()) return;
    slopes.resize(kRings);
    for (const Occluders* occluders : Occluders::All()) {
        for (const Occluders::Box& box : occluders->boxes) Add(box);
    }
    for (int ring = 1; ring < kRings; ++ring) {
        for (int i = 0; i < kDirections; ++i) slopes[ring][i] = std::max(slopes[ring][i], slopes[ring - 1][i]);
    }
}

Skyline::Arc Skyline::ArcOf(const std::array<Vec3, 4>& corners) const {
    constexpr float kEntriesPerDegree = kDirections / 360.f;
    const float middle = Heading((corners[0] + corners[2]) * 0.5f - eye);
    Arc arc{kInfinity, -kInfinity};
    for (Vec3 corner : corners) {
        const float direction = (360 + middle + DeltaAngle(middle, Heading(corner - eye))) * kEntriesPerDegree;
        arc = {std::min(arc.from, direction), std::max(arc.to, direction)};
    }
    return arc;
}

void Skyline::Add(const Occluders::Box& box) {
    const float rise = box.base.y + box.size.y - eye.y;
    const Vec3 toBox = Flat(box.base - eye);
    if (rise <= 0 || Length(toBox) > kReach) return;
    const Vec3 along = HeadingDirection(box.heading), across = Cross(kUp, along);
    const Vec3 half = box.size * 0.5f;
    constexpr float kClearance = 1;  // The near plane may cut into a wall closer than this.
    if (std::abs(Dot(toBox, across)) < half.x + kClearance && std::abs(Dot(toBox, along)) < half.z + kClearance) return;

    const Vec3 x = across * half.x, z = along * half.z;
    const std::array corners{box.base - x - z, box.base - x + z, box.base + x + z, box.base + x - z};
    float farthest = 0;
    for (Vec3 corner : corners) farthest = std::max(farthest, Length(Flat(corner - eye)));
    const int ring = static_cast<int>(farthest / kRingWidth);
    if (ring >= kRings) return;
    const Arc arc = ArcOf(corners);
    for (int i = static_cast<int>(std::ceil(arc.from)); i + 1 <= arc.to; ++i) {
        float& slope = slopes[ring][i % kDirections];
        slope = std::max(slope, rise / farthest);
    }
}

float Skyline::HidingSlope(float heading) const {
    if (slopes.empty()) return 0;
    const int direction = static_cast<int>(Repeat(heading, 360) * (kDirections / 360.f)) % kDirections;
    return slopes.back()[direction];
}

bool Skyline::Hides(const Bounds& box) const {
    if (slopes.empty()) return false;
    const float nearest = Length(Flat(glm::clamp(eye, box.min, box.max) - eye));
    const int ring = static_cast<int>(std::min<float>(nearest / kRingWidth, kRings)) - 1;
    if (ring < 0) return false;
    const float slope = std::max((box.max.y - eye.y) / nearest, 0.f);
    const Arc arc = ArcOf({box.min, Vec3{box.min.x, 0, box.max.z}, box.max, Vec3{box.max.x, 0, box.min.z}});
    for (int i = static_cast<int>(arc.from); i <= arc.to; ++i) {
        if (slopes[ring][i % kDirections] <= slope) return false;
    }
    return true;
}

}  // namespace tarnhill
