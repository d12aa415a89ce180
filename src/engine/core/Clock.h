#pragma once

#include "engine/core/Time.h"

namespace tarnhill {

/// The state behind `Time`. Only the engine's frame loop moves it.
struct Clock {
    double gameTime = 0;
    double realTime = 0;
    double physicsTime = 0;  ///< The game time that the physics has reached.
    double sceneLoadTime = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    long frame = 0;
    int targetFrameRate = 30;
    bool inPhysicsStep = false;

    static Clock& Get();

    void BeginFrame(float realSeconds);
    /// Enters the next physics step that is due; when there is none it leaves the last and gives false.
    bool NextPhysicsStep();
};

}  // namespace tarnhill
