#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// Flashes an indicator for as long as its object is active, starting lit.
class LampFlasher : public Component {
public:
    Ref<SceneObject> bulbs;
    float period = 0.7f;  ///< Seconds of game time.

private:
    void OnEnable() override { switchedOnAt = Time::Now(); }
    void OnFrame() override { bulbs->SetActive(Repeat(Time::Now() - switchedOnAt, period) < period * 0.55f); }

    float switchedOnAt = 0;
};

}  // namespace tarnhill
