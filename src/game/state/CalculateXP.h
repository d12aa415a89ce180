#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class OxaChapter;
class Slider;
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
/// Tells analytics that XP has opened the chapter.
void ReportChapterUnlock(const OxaChapter& chapter);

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

/// Drives an XP bar. When its screen opens it also stores the XP level and grants what that level unlocks.
class CalculateXP : public Component {
public:
    Ref<Slider> XPFillSlider;
    Ref<SceneObject> XPBarGlow;  ///< Shown while the bar moves.
    int duration = 3;            ///< Seconds.
    float xpLevel = 0;           ///< The XP value.
    float xpLevelInc = 0;        ///< The bar's value while it moves.

private:
    void OnStart() override;
    Routine XPProgress();
};

}  // namespace tarnhill
