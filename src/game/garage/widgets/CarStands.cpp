/*
 * Finds a car's template by name, stands a display copy of it under a given object, and shows the
 * scene car whose index is stored.
 */
#include "game/garage/widgets/CarStands.h"

#include "engine/core/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

Template CarModelOrDefault(const std::string& carName) {
    const auto load = [](const std::string& name) { return Resources::LoadTemplate("CarsPrefab/" + name); };
    const Template model = load(carName);
    // A name without a template under "CarsPrefab/" ends up here, so an unknown car shows the
    // default one.
    return model ? model : load(QelGameConstants::DefaultCar);
}

SceneObject& PlaceShowCar(const std::string& carName, SceneObject& stand) {
    const BuildScope building;
    SceneObject& car = Instantiate(CarModelOrDefault(carName), &stand);
    if (auto* body = car.Get<Rigidbody>()) body->isKinematic = true;
    if (auto* vehicle = car.Get<VehicleControl>()) vehicle->SetEnabled(false);
    return car;
}

void CarChanger::OnStart() {
    const int index = Prefs::GetInt("Car");
    // An index outside the list, such as 7 with five cars, shows nothing.
    if (index >= 0 && index < std::ssize(cars)) SetShown(cars[index], true);
}

void CarsPrefabContainer::OnCreate() { ClaimInstance(instance, *this); }
void CarsPrefabContainerBundle::OnCreate() { ClaimInstance(instance, *this); }

}  // namespace tarnhill
