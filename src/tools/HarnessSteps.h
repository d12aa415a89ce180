#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// What the harnesses have in common. They report through console lines, in the console's colour marks.
namespace tarnhill {

class MainParker;

namespace Harness {

/// Writes `words` in green or red, followed by `subject`.
void WriteVerdict(bool good, std::string_view words, std::string_view subject);
void HideTraffic();
/// Counts the running level as won and loads the level-end screen at once.
void EndLevel();

/// Metres from `point` down to whatever stands still below it.
std::optional<float> HeightAboveGround(Vec3 point);

/// How a spot's first trigger volume sits, measured from its object's position.
struct SpotHeights {
    float reach = 0;              ///< Down to the volume's underside.
    std::optional<float> ground;  ///< Down to the ground.

    float Distance() const { return ground.value_or(0); }
    bool IsHighEnough() const { return Distance() >= 1; }
};
/// The spot must be active.
SpotHeights MeasureSpot(const MainParker& spot);

}  // namespace Harness
}  // namespace tarnhill
