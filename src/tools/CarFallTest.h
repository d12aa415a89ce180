#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

class AllCarsContainer;

/// After a press of T, drops every car of the catalogue onto the level's start in turn, and reports those that fall
/// through the ground or are thrown off. It then goes on to the next level, if the older end screen is there to lead
/// to it. Kept across scene loads.
class CarFallTest : public Component {
public:
    static inline Ref<CarFallTest> instance;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ListCars();
    void BeginPass();
    void StartTest();
    void DropCar();
    void WatchCar();
    void DestroyCar();
    void EndPass();
    Routine LoadNextLevel();
    Routine Start_StartTest();

    Ref<AllCarsContainer> carsContainer;
    std::vector<std::string> carNames;  ///< In garage order.
    int totalNumOfCars = 0;
    int counter = 0;        ///< Cars dropped in this pass.
    Ref<SceneObject> temp;  ///< The car under test.
    bool loggedProblem = false;
    Timer drops, removal;
};

}  // namespace tarnhill
