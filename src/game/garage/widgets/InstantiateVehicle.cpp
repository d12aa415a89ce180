/*
 * Swaps the car on the stand, destroying the former one before placing the next.
 */
#include "game/garage/widgets/InstantiateVehicle.h"

#include "game/garage/widgets/CarStands.h"

namespace tarnhill {

void InstantiateVehicle::InstantiateVehiclePrefab(const std::string& carName) {
    if (car) car->Destroy();
    car = PlaceShowCar(carName, Owner());
}

}  // namespace tarnhill
