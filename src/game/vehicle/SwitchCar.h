#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class CarCameras;

/// In a level with several cars to park, keeps all frozen but the one being driven.
class SwitchCar : public Component {
public:
    std::vector<Ref<SceneObject>> cars;  ///< Player cars, in driving order.
    int counter = 0;                     ///< The driven car. Starting switches once, so -1 begins with the first.

    /// Hands the next car to the level controller and the chase camera.
    void Switch();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CarCameras> cam;
};

}  // namespace tarnhill
