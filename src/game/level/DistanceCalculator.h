#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// Adds the distance driven in a level to the player's lifetime distance, in speedometer units times hours.
class DistanceCalculator : public Component {
public:
    /// Raised as a level's measuring ends, with the distance driven in it; the challenges count it.
    static Event<double>& OnLevelDistance();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    float startDistance = 0;
    double distanceDriven = 0;  ///< A float would stop growing once a frame's share fell below its precision.
    bool measuring = false;
};

}  // namespace tarnhill
