#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace tarnhill {

/// A motion, written as a function of time rather than as key frames.
struct AnimationClip {
    struct TimedEvent {
        float at;  ///< Share of the clip's length, 0 to 1.
        std::function<void(SceneObject& root)> call;
    };

    float length = 1;  ///< Seconds.
    bool loop = false;
    /// Poses `root` and its descendants for `phase`, which runs from 0 to 1 over the clip. May be empty.
    std::function<void(SceneObject& root, float phase)> pose;
    std::vector<TimedEvent> events;
    /// How fast an animator carries its object along, in the object's own frame, in metres per clip second.
    Vec3 rootVelocity;

    /// Fires the events between two times (in clip lengths since the start) and poses for the later one.
    void Advance(SceneObject& root, float from, float to) const;
};

}  // namespace tarnhill
