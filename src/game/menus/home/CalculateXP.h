#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Slider;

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
