#pragma once

#include "engine/core/Component.h"
#include "engine/core/Polyline.h"

namespace tarnhill {

/// Slides its object along a path, facing the way it goes. It moves the object's kinematic body, if there is one.
class PathFollower : public Component {
public:
    enum class Mode {
        Time,   ///< The speed value is the time for the whole path, so a larger one is slower.
        Speed,  ///< The speed value is metres a second.
    };

    Polyline path;  ///< In world space.
    Mode mode = Mode::Time;
    float speed = 10;
    bool loop = false;
    float travelled = 0;
    float smoothing = 1.5f;  ///< Corners are rounded off over this distance either side.

    /// Takes effect from where the object is.
    void ChangeSpeed(float value) { speed = value; }
    bool HasArrived() const { return !loop && travelled >= path.Length(); }

private:
    void OnCreate() override { Owner().SetPose(CurrentPose()); }
    void OnPhysicsStep() override;
    Pose CurrentPose() const;
};

}  // namespace tarnhill
