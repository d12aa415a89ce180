#pragma once

#include <vector>

#include "engine/core/PerLaunch.h"

namespace tarnhill {

class OxaChapter;
struct _DynamicCarProperties;

/// Experience comes from stars alone: ten make a level.
namespace Experience {

/// Stars won over all levels, times `XPMultiplier`.
float Value();
/// The share of the current level that `value` has reached, to two decimals.
float BarFraction(float value);
/// Unlocks the catalogue's XP cars whose threshold the stored XP level has reached, and gives their entries.
std::vector<_DynamicCarProperties*> CheckForCarUnlock();
/// Opens the chapters whose threshold the stored XP level has reached, and gives them.
std::vector<OxaChapter*> CheckForChapterUnlock();
/// The XP value plus 1 as an XP bar last computed it, for the analytics of a level's start and end.
inline PerLaunch<float> xpLevelAnalytics{0};

/// One run of an XP bar, from where it was last shown to an XP value. Its end is stored at once, so that leaving the
/// screen early loses nothing.
class BarRun {
public:
    explicit BarRun(float value);

    /// The bar's fill at a `progress` that rises from 0 to 1. A full bar starts again from empty.
    float Advance(float progress);
    float Target() const { return target; }

private:
    float start = 0;
    float target = 0;
};

}  // namespace Experience

}  // namespace tarnhill
