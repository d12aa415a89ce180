#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class MainParker;

/// Checks the spots of the running level, by keys:
///
/// - 0 goes back to the first spot and measures the car's height above the ground.
/// - 1 checks the heights of all spots, then puts the car on the next one to see that it clears it.
/// - L checks the heights of the next spot.
class CarLevelTest : public Component {
    void OnStart() override;
    void OnFrame() override;

    void Calibrate();
    void CheckAllSpots();
    void CheckNextSpot();
    void PlaceCar(const MainParker& spot);
    void CheckPark();
    void HoldCar(bool held);

    Ref<SceneObject> playerCar;
    float playerOffset = 0;
    int counter = 0;  ///< The spot under test.
};

/// Checks the heights of every spot, level after level, ten seconds apart. Kept across scene loads.
class CarLevelTestAuto : public Component {
public:
    static inline Ref<CarLevelTestAuto> instance;

private:
    void OnCreate() override;
    void OnFrame() override;

    float resetTime = 0;   ///< The game time of the last check,
    float resetTime2 = 0;  ///< and of the last request for another level.
};

}  // namespace tarnhill
