/*
 * Builds a table, for one eye point, of how steeply buildings rise in each half degree of heading
 * and each ring of distance. Each box is entered at the ring where sight lines meet it, then a
 * running maximum carries the slopes outward. The queries only read the result, so a moved eye or
 * changed boxes need a new object. Roundings go against hiding: buildings fill too few entries,
 * and tested boxes must pass too many.
 */
#include "engine/render/Skyline.h"

#include <glm/common.hpp>
#include <utility>

namespace tarnhill {

Skyline::Skyline(Vec3 viewer) : eye(viewer) {
    if (Occluders::All().empty()) return;
    // Entries start at 0, which hides nothing, since `Hides` asks for strictly more than a slope
    // of at least 0.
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
        // Measuring turns from the box's middle keeps a box across north in one short arc. The
        // added 360 keeps entries from going negative: corners at -5 and 5 degrees give 710 to
        // 730, and the latter wraps to 10.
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
    const Vec2 eyeInBox{-Dot(toBox, across), -Dot(toBox, along)};
    if (std::abs(eyeInBox.x) < half.x + kClearance && std::abs(eyeInBox.y) < half.z + kClearance) return;

    // How far a sight line at this heading goes before it enters the box, if it does.
    const auto entry = [&](float heading) {
        const Vec3 direction = HeadingDirection(heading);
        const Vec2 step{Dot(direction, across), Dot(direction, along)};
        float enters = 0, leaves = kInfinity;
        for (int axis = 0; axis < 2; ++axis) {
            const float extent = axis == 0 ? half.x : half.z;
            if (std::abs(step[axis]) < 1e-6f) {
                if (std::abs(eyeInBox[axis]) > extent) return kInfinity;
                continue;
            }
            // The distances at which the line crosses the two opposite sides; it is inside the box
            // only where the spans of both axes overlap.
            const float a = (-extent - eyeInBox[axis]) / step[axis], b = (extent - eyeInBox[axis]) / step[axis];
            enters = std::max(enters, std::min(a, b));
            leaves = std::min(leaves, std::max(a, b));
        }
        return enters <= leaves ? enters : kInfinity;
    };
    const Vec3 x = across * half.x, z = along * half.z;
    const Arc arc = ArcOf({box.base - x - z, box.base - x + z, box.base + x + z, box.base + x - z});
    constexpr float kDegreesPerEntry = 360.f / kDirections;
    // Only entries covered in full are filled: an arc from 10.3 to 13.8 fills 11 and 12.
    const int first = static_cast<int>(std::ceil(arc.from));
    float atEdge = entry(first * kDegreesPerEntry);  // Each edge but the first and last is shared by two entries.
    for (int i = first; i + 1 <= arc.to; ++i) {
        // The box is convex, so over an entry's headings the way in is farthest at one edge or the other.
        const float atNextEdge = entry((i + 1) * kDegreesPerEntry);
        const float distance = std::max(std::exchange(atEdge, atNextEdge), atNextEdge);
        // Also drops headings that miss the box, whose distance is infinite.
        if (distance >= kReach) continue;
        float& slope = slopes[static_cast<int>(distance / kRingWidth)][i % kDirections];
        slope = std::max(slope, rise / distance);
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
    // The last ring that ends before the box: at distance 37 that is ring 2, which ends at 30.
    // Below 10 there is none, which also keeps the division below from meeting 0.
    const int ring = static_cast<int>(std::min<float>(nearest / kRingWidth, kRings)) - 1;
    if (ring < 0) return false;
    const float slope = std::max((box.max.y - eye.y) / nearest, 0.f);
    const Arc arc = ArcOf({box.min, Vec3{box.min.x, 0, box.max.z}, box.max, Vec3{box.max.x, 0, box.min.z}});
    // Partly covered entries count here, so an arc from 10.3 to 13.8 tests 10 to 13.
    for (int i = static_cast<int>(arc.from); i <= arc.to; ++i) {
        if (slopes[ring][i % kDirections] <= slope) return false;
    }
    return true;
}

}  // namespace tarnhill
