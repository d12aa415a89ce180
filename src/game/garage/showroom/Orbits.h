#pragma once

#include "engine/core/Component.h"

/// The ways of looking round a car by dragging.
namespace tarnhill {

/// On a camera: a drag swings it round `target`, or turns `platform` instead, and a flick goes on for a while.
/// The controls and the bottom fifth of the screen are left alone.
class MouseOrbitImproved : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> garageBaseObject;  ///< Under which a screen places its car.
    float distance = 5;
    float yMinLimit = -20, yMaxLimit = 80;  ///< Of the pitch.
    /// When present, `center` takes the heading of `rotationCenter`.
    Ref<SceneObject> center, rotationCenter;
    bool rotatePlatform = false;
    Ref<SceneObject> platform;

    /// Puts the camera back where it started.
    void ResetPos();
    static float ClampAngle(float angle, float min, float max);

private:
    void OnStart() override;
    void OnFrame() override;
    void FollowPointer();

    bool canRotate = false;  ///< Nothing moves before the first press.
    bool pressedOnControl = false;
    float x = 0, y = 0;  ///< Yaw and pitch.
    Vec2 delta;          ///< The drag's speed.
    Vec2 lastPos;
    Vec3 negDistance;
    Vec3 originalPos, originalRot;
};

/// The older car selection's control: a drag turns and tilts its object.
class DragMouseOrbit : public Component {
public:
    float _sensitivity = 1;  ///< Degrees a pixel.
    float smoothing = 10;

    /// Leaves after a moment.
    void ResetCam();
    void Back();

private:
    void OnFrame() override;
    bool IsUnderPointer() const;

    Vec2 _mouseReference;
    bool _isRotating = false;
};

}  // namespace tarnhill
