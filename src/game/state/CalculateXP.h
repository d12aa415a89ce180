#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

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
    Routine XPProgress(float gained);
    void CheckForChapterUnlock();
};

}  // namespace tarnhill
