#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

class CarCameras;

/// In a level with several cars to park, keeps all frozen but the one being driven.
class SwitchCar : public Component {
public:
    /// The car (the argument) is now the one to drive. The level makes it its player's car.
    static inline PerLaunch<Event<SceneObject&>> HandedOver;

    std::vector<Ref<SceneObject>> cars;  ///< Player cars, in driving order.
    int counter = 0;                     ///< The driven car. Starting switches once, so -1 begins with the first.

    /// Hands the next car to the level and the chase camera.
    void Switch();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<CarCameras> cam;
};

}  // namespace tarnhill
