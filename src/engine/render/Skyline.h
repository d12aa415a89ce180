#pragma once

#include <array>
#include <vector>

#include "engine/render/Renderer.h"

namespace tarnhill {

/// Occlusion culling for a town: how high the buildings around a viewer rise, for each compass direction and
/// distance. It never hides something visible, as long as the ground below the buildings is solid.
class Skyline {
public:
    /// Takes in every enabled `Occluders` near `viewer`.
    explicit Skyline(Vec3 viewer);

    bool Hides(const Bounds& box) const;
    /// Whether any building stands near enough to count.
    bool IsEmpty() const { return slopes.empty(); }
    /// The rise over distance below which buildings hide all that lies beyond them, at this compass heading.
    float HidingSlope(float heading) const;

    /// How far the buildings are taken in, and the ground is taken to be solid.
    static constexpr float kReach = 200;

private:
    static constexpr int kDirections = 720;
    static constexpr int kRings = 20;
    static constexpr float kRingWidth = kReach / kRings;

    /// Compass directions, in units of one table entry; they may run beyond the table and wrap.
    struct Arc {
        float from;
        float to;
    };

    Arc ArcOf(const std::array<Vec3, 4>& corners) const;
    void Add(const Occluders::Box& box);

    Vec3 eye;
    /// The rise over distance of the highest sight line that is blocked before the end of each ring.
    std::vector<std::array<float, kDirections>> slopes;
};

}  // namespace tarnhill
