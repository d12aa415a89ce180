#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/traffic/PathFollower.h"

namespace tarnhill {

/// Gives a path-following car a slow start, slower bends and turning wheels. It works on the follower's speed value,
/// which is a time: larger is slower.
class AIController : public Component {
public:
    float initialAccelerationMultiplier = 1;
    float acceleration = 0.4f;  ///< How far the speed value falls in a tick.
    float brakePower = 0.4f;    ///< How far it rises in a tick of a steady turn.
    float differenceFactor = 3;
    float time = 10;  ///< The smallest speed value; above 0.
    float timesPerSecond = 30;
    std::vector<Ref<SceneObject>> wheels;  ///< The steered pair first.

    void AIControl();
    Routine changeHighTime();

private:
    void OnStart() override;
    void SteerWheels(float headingDif);
    void SpinWheels(float positionDif);
    void ChangeSpeedBy(float change);

    Ref<PathFollower> carPath;
    std::vector<Ref<Animation>> wheelAnims;
    float highTime = 0;  ///< The slowest speed value allowed now.
    float correctionFactor = 1;
    float correctedBearing = 0;
    float lastHeading = 0;
    Vec3 lastPosition;
    float wheelDir = 0;     ///< Where the front wheels are heading for.
    float setWheelDir = 0;  ///< Where they are.
    float lastWheelDir = 0;
};

}  // namespace tarnhill
