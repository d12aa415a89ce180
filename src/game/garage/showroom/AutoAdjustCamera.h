#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class Camera;

/// Keeps the camera on its object at a distance at which cars of every size fill the view alike. The camera's parent
/// is its pivot. In a garage it eases there; elsewhere it frames a fixed size at once.
class AutoAdjustCamera : public Component {
public:
    static inline Ref<AutoAdjustCamera> instance;

    float distanceMultiplier = 1;           ///< Counts only on a narrow screen.
    float rotationFactor = 0;               ///< Scales the pitch that is added to the pivot's own.
    float minAspect = 2, maxAspect = 2.5f;  ///< Limits of a car's length over its height.
    float margin = 1, heightFactor = 0;     ///< Used where there is no garage.

    float targetVehicleLength() const;
    float targetVehicleAspect() const;
    Bounds targetVehicleBounds() const;
    float FOV() const;
    float Margin() const;
    float HeightFactor() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Ref<Camera> cam;
    Vec3 InitialCamRot;
};

}  // namespace tarnhill
