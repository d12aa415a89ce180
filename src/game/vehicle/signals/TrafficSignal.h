#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Animator;

/// Times a traffic light. Its phase lives in the animator beside it, which has the triggers "Yellow", "Green" and
/// "Red".
class TrafficSignal : public Component {
public:
    float RedLightTime = 0;  ///< Seconds, as are the others.
    float GreenLightTime = 0;
    float YellowLightTime = 0;

    /// Runs one pass of red, yellow and green, after which the light stays red.
    void StartSignal() { StartRoutine(PlaySignal()); }

private:
    void OnCreate() override;
    Routine PlaySignal();

    Ref<Animator> signalAnim;
};

}  // namespace tarnhill
