/*
 * Copies stored star thresholds into one range per car at start, and finds the `carStars` entries
 * nearest to a given star count. The range loading and the two searches are independent: the
 * searches read `carStars` alone.
 */
#include "game/state/CarAndLevelUnlockManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void CarAndLevelUnlockManager::OnCreate() { ClaimInstance(instance, *this); }

void CarAndLevelUnlockManager::OnStart() {
    const auto threshold = [](std::size_t car) {
        return static_cast<float>(Prefs::GetInt("unlock_car_" + std::to_string(car)));
    };
    // Grows the list to cover each car but never shrinks it, so the index below stays in range.
    minMaxStarForCars.resize(std::max(minMaxStarForCars.size(), carStats.size()));
    for (std::size_t car = 0; car < carStats.size(); ++car) {
        // Car 0 takes x from "unlock_car_1" and y from "unlock_car_2", so neighbouring cars share
        // a bound. A missing key leaves the present value alone.
        if (Prefs::HasKey(carStats[car].minPlayerPrefs)) minMaxStarForCars[car].x = threshold(car + 1);
        if (Prefs::HasKey(carStats[car].maxPlayerPrefs)) minMaxStarForCars[car].y = threshold(car + 2);
    }
}

void CarAndLevelUnlockManager::OnFrame() {
    if (Input::KeyDown(Key::P)) GetLatestUnlockedCar();
    if (Input::KeyDown(Key::M)) Log::Debug("{}", GetLatestUnlockedCar2());
}

int CarAndLevelUnlockManager::GetLatestUnlockedCar() const { return carStats.empty() ? 0 : carStats.front().carNumber; }

int CarAndLevelUnlockManager::GetNextLowerStars(int currentStars) const {
    int nearest = 0;
    for (int stars : carStars) {
        if (stars <= currentStars) nearest = std::max(nearest, stars);
    }
    return nearest;
}

int CarAndLevelUnlockManager::GetNextHigherStars(int currentStars) const {
    int nearest = kNoHigherStars;
    for (int stars : carStars) {
        // Strictly above, whereas the lower search accepts equality: with entries 0, 10 and 20, a
        // count of 10 gives 10 below and 20 above.
        if (stars > currentStars) nearest = std::min(nearest, stars);
    }
    return nearest;
}

void CarAndLevelUnlockManager::CheckIfLevelIsAlreadyUnlocked() { Prefs::Save(); }

}  // namespace tarnhill
