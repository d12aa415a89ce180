#include "game/level/DistanceCalculator.h"

#include "framework/core/GameManager.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

PerLaunch<Event<double>> levelDistance;

Vantrel::Player& Driver() { return *Vantrel::GameManager::Instance()->Player(); }

Vantrel::Counter& Odometer() { return *Driver().GetCounter("DistanceDriven"); }

}  // namespace

Event<double>& DistanceCalculator::OnLevelDistance() { return levelDistance; }

void DistanceCalculator::OnStart() {
    distanceDriven = startDistance = Odometer().FloatAmountSaved();
    measuring = true;
}

void DistanceCalculator::OnFrame() {
    constexpr double timeinHours = Time::kPhysicsStep / 60.0 / 60.0;
    const VehicleControl* car = PlayerCar();
    // Frames go on while the game is paused and the car keeps the speed it had: counted then, a car paused at speed
    // would go on driving miles, and distance challenges, while standing still.
    if (car && car->activeControl && Time::Scale() > 0) distanceDriven += car->speed * timeinHours;
}

void DistanceCalculator::OnDisable() {
    if (!measuring) return;
    Odometer().SetFloatAmount(static_cast<float>(distanceDriven));
    Driver().UpdatePlayerPrefs();
    levelDistance->Raise(distanceDriven - startDistance);
}

}  // namespace tarnhill
