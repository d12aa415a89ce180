/*
 * Collects coloured line segments while switched on and turns them into a mesh on request. Boxes
 * and spheres are broken down into calls of `Line`, which alone adds to the list. `ToMesh` leaves
 * the list as it is, so `Clear` has to be called between frames or old lines stay.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/PerLaunch.h"
#include "engine/render/MeshBuilder.h"

namespace tarnhill::DebugDraw {
namespace {

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
};

// Once the list is this long, further lines are dropped until `Clear`.
constexpr std::size_t kMaxSegments = 20'000;
constexpr float kHalfWidthAtOneMetre = 0.0012f;
constexpr int kCircleSides = 16;

PerLaunch<bool> switchedOn{false};
PerLaunch<std::vector<Segment>> segments;

}  // namespace

void SetEnabled(bool enabled) { switchedOn = enabled; }
bool IsEnabled() { return switchedOn; }
void Clear() { segments->clear(); }

void Line(Vec3 from, Vec3 to, Color color) {
    if (switchedOn && segments->size() < kMaxSegments) segments->push_back({from, to, color});
}

void Box(Vec3 center, Vec3 size, Color color, Quat rotation) {
    if (!switchedOn) return;
    // Each bit picks the low or high side of one axis: 5 is binary 101, high in x and z and low in
    // y.
    const auto corner = [&](int bits) {
        return center + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
    };
    for (int from = 0; from < 8; ++from) {
        for (int axis : {1, 2, 4}) {
            // Starting only where the axis bit is clear draws each of the 12 edges once, not
            // twice.
            if (!(from & axis)) Line(corner(from), corner(from | axis), color);
        }
    }
}

void Sphere(Vec3 center, float radius, Color color) {
    if (!switchedOn) return;
    for (const auto& plane : {std::pair{kRight, kUp}, std::pair{kUp, kForward}, std::pair{kForward, kRight}}) {
        const auto point = [&](int step) {
            const float angle = 2 * kPi * step / kCircleSides;
            return center + (plane.first * std::cos(angle) + plane.second * std::sin(angle)) * radius;
        };
        for (int step = 0; step < kCircleSides; ++step) Line(point(step), point(step + 1), color);
    }
}

MeshData ToMesh(Vec3 eye) {
    MeshBuilder strips;
    for (const auto& [from, to, color] : *segments) {
        const Vec3 side = Normalized(Cross(to - from, from - eye)) * kHalfWidthAtOneMetre;
        // Widening each end by its own distance from the eye keeps the strip equally thin on
        // screen: 0.012 to each side at 10 metres.
        const Vec3 atFrom = side * Distance(eye, from), atTo = side * Distance(eye, to);
        strips.Paint(color).Quad(from - atFrom, to - atTo, to + atTo, from + atFrom);
    }
    return strips.Take();
}

}  // namespace tarnhill::DebugDraw
