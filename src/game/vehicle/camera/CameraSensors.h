#pragma once

#include "engine/core/Component.h"

/// Trigger volumes that travel with the chase camera. Each needs a kinematic body on its object or above it.
namespace tarnhill {

/// Holds the chase camera still while it touches a wall. Leaving any one wall lets it follow again.
class Chaser : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Brings the chase camera lower and closer while obstacles are near. The values last only while the camera isn't
/// following, because following takes them from the car's type in every frame.
class CameraDuck : public Component {
public:
    float duckDistance = 6, duckHeight = 2.5f, duckPitch = -1;
    float normDistance = 13.33f, normHeight = 6.5f, normPitch = -4.93f;

private:
    void OnEnable() override { StartRoutine(ReturnToNormal()); }
    void OnStart() override { StartRoutine(ReturnToNormal()); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine ReturnToNormal();
    void GlideTo(float height, float pitch);

    bool canChangeCam = true;
    int obstructors = 0;
    Timer distanceGlide, heightGlide, pitchGlide;
};

/// Places for a scene to hang camera behaviour on; they have none of their own.
class CamAutoStop : public Component {
public:
    void Stop() {}
    void StartIenumeratoe() {}
};

class CamEffect : public Component {
public:
    Ref<SceneObject> cam;
};

}  // namespace tarnhill
