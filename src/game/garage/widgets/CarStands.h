#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

/// Cars on show outside the garage.
namespace tarnhill {

/// The template of a built-in car; for any other, that of the default car.
Template CarModelOrDefault(const std::string& carName);
/// A car, with the stand's pose and as its child, that is only looked at: it neither falls nor drives.
SceneObject& PlaceShowCar(const std::string& carName, SceneObject& stand);

/// Shows the one of `cars` whose index is stored as "Car".
class CarChanger : public Component {
public:
    std::vector<Ref<SceneObject>> cars;

private:
    void OnStart() override;
};

/// The older screens' cars. Kept across scene loads.
class CarsPrefabContainer : public Component {
public:
    static inline Ref<CarsPrefabContainer> instance;
    std::vector<Template> allCars;

private:
    void OnCreate() override;
};

/// The same for the cars that came in packages.
class CarsPrefabContainerBundle : public Component {
public:
    static inline Ref<CarsPrefabContainerBundle> instance;
    std::vector<Template> allCars;

private:
    void OnCreate() override;
};

}  // namespace tarnhill
