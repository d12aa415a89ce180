#pragma once

#include <optional>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Renderer.h"

/// Where traffic appears and what it looks like.
namespace tarnhill {

/// Carries the traffic spawner along with the chase camera. The first three levels have no traffic.
class AssignTrafficToCamera : public Component {
    void OnCreate() override;
    void OnStart() override;
};

/// A makers' aid on the spawner: W widens its range and S narrows it.
class DynamicRange : public Component {
    void OnFrame() override;
};

/// Repaints a traffic car at random whenever it appears. The last paint is kept for `SwitchColor` alone.
class AiColorSwitch : public Component {
public:
    Ref<Renderer> body, leftDoor, rightDoor;
    std::vector<MaterialPtr> myMaterials;
    std::vector<MaterialPtr> myDecalMaterials;  ///< Empty, or one for each paint.
    int myMaterialNumInOrder = 0;
    int myDecalMaterialNum = 0;
    int leftDoorMaterilNum = 0;
    int rightDoorMaterialNum = 0;

    void SwitchColor(int num);

private:
    void OnEnable() override;
};

/// Turns the drawn wheels, children of the car, about their axles as far as the car has rolled along its z axis since
/// the last frame, whatever moves it.
class RollingWheels : public Component {
public:
    std::vector<Ref<SceneObject>> wheels;
    float radius = 0.35f;  ///< Of the wheels, in metres.

private:
    void OnStart() override;
    void OnEnable() override { lastPosition.reset(); }
    void OnLateFrame() override;

    std::vector<Quat> rests;  ///< The wheels' turns when the car is built.
    std::optional<Vec3> lastPosition;
    float turned = 0;  ///< Degrees.
};

/// The models that parked cars are drawn from; one instance, kept across loads.
class ParkedCarsContainer : public Component {
public:
    static inline Ref<ParkedCarsContainer> instance;
    std::vector<Template> allCars;

private:
    void OnCreate() override;
};

/// A parked-car spot: replaces its placeholder with a random car.
class GenerateRandomCars : public Component {
public:
    Ref<SceneObject> myCar;

private:
    void OnStart() override;
};

/// Removes its object five seconds after it starts.
class tempCar : public Component {
    void OnStart() override {
        After(5, [this] { Owner().Destroy(); });
    }
};

// Markers with no behaviour.
class TrafficContrll : public Component {};
class ForkliftBehaviour : public Component {};

}  // namespace tarnhill
