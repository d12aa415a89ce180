/*
 * Builds the car lists from the stored arrays, first after offering them the built-in document and
 * again after a download. Each pass refills `DynamicCars`, derives the garage order and the
 * category lists from it, and only then raises the events. Lookups by name search the
 * garage-ordered copy.
 */
#include "game/state/catalogue/CarDynamicData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/SingleInstance.h"
#include "game/state/catalogue/CatalogueFormats.h"
#include "game/state/catalogue/CatalogueVersions.h"
#include "game/state/catalogue/TableDocument.h"

namespace tarnhill {
namespace {

using Car = _DynamicCarProperties;

PerLaunch<Event<>> onlineRebuild;
PerLaunch<Event<>> listsRebuilt;

}  // namespace

Event<>& CarDynamicData::OnOnlineRebuild() { return onlineRebuild; }
Event<>& CarDynamicData::OnListsRebuilt() { return listsRebuilt; }

void CarDynamicData::OnCreate() { ClaimInstance(carDynamicData, *this); }

void CarDynamicData::LoadGarageData() {
    // Runs before any download, so the lists are filled even when the device is offline.
    LoadValuesOffline();
    if (isOnline && !QelGameConstants::isCarsDynamicDataLoaded && Device::IsReachable())
        StartRoutine(LoadValuesOnline());
}

void CarDynamicData::LoadValuesOffline() { PopulateValues(TableDocument::BuiltIn(kCarVersions.builtIn), false); }

Routine CarDynamicData::LoadValuesOnline() {
    const std::string url = QelGameConstants::CarsDynamicDataURL;
    std::string document;
    co_await TableDocument::Download(url, kCarVersions.builtIn, document);
    PopulateValues(document, true);
    // Set after the rebuild, so the flag is still false when `PopulateValues` raises its events.
    QelGameConstants::isCarsDynamicDataLoaded = true;
}

void CarDynamicData::PopulateValues(const std::string& document, bool fromOnlineLoad) {
    if (StoredCars().Apply(document)) {
        Log::Debug("DL --> Cardataversion condtn true myversion = {}", *QelGameConstants::dynamicVersionDynamicCars);
    }
    // Runs whether or not the document was taken over, because the lists come from the stored
    // arrays and not from the document.
    GenerateDynamicCarList(fromOnlineLoad);
}

void CarDynamicData::GenerateDynamicCarList(bool fromOnlineLoad) {
    DynamicCars.clear();
    for (const Json& entry : StoredCars().Load()) DynamicCars.push_back(CarFromEntry(entry));
    // Only ever switched on here; a rebuild without such cars leaves the flag as it was.
    if (std::ranges::any_of(DynamicCars, &Car::_IsAssetBundle)) QelGameConstants::isAssetBundleCars = true;
    // Must precede the events, whose listeners may read the sorted lists.
    UpdateCategoryLists();
    listsRebuilt->Raise();
    if (fromOnlineLoad) onlineRebuild->Raise();
}

void CarDynamicData::UpdateCategoryLists() {
    SortedDynamicCars = DynamicCars;
    // Stable, so cars with the same garage number keep their document order.
    std::ranges::stable_sort(SortedDynamicCars, {}, &Car::_CarNumbInGarage);
    for (const auto& category : NamesOf(VehicleCategory{})) {
        // Replaces the whole entry, which drops the cars of the previous build. `at` throws if a
        // category's number is outside 0 to 11.
        SortedCategoryCars.at(static_cast<int>(category.value)) = {std::string(category.name), {}};
    }
    // Walks the sorted list, so each category comes out in garage order without a sort of its own.
    for (const Car& car : SortedDynamicCars) {
        SortedCategoryCars.at(static_cast<int>(car._CarCategory))._SortedCarsList.push_back(car);
    }
}

const Car* CarDynamicData::FindCar(std::string_view carName) const {
    // Searches the sorted copy: a change made in `DynamicCars` shows up here only after
    // `UpdateCategoryLists`.
    const auto car = std::ranges::find(SortedDynamicCars, carName, &Car::_CarName);
    return car == SortedDynamicCars.end() ? nullptr : &*car;
}

VehicleCategory CarDynamicData::GetCurrentCarCategory(std::string_view carName) const {
    const Car* car = FindCar(carName);
    // An unknown name counts as an SUV, so the result alone doesn't prove that the car exists.
    return car ? car->_CarCategory : VehicleCategory::SUV;
}

VehicleTypes CarDynamicData::GetCurrentCarType(std::string_view carName) const {
    const Car* car = FindCar(carName);
    return car ? car->_CarType : VehicleTypes::CAR;
}

bool CarDynamicData::CheckifCarIsUnlockablebyCoinBalance() const {
    // The balance is read once, when the lambda is made. The comparison is strict: with 500 coins
    // a locked car at 499 counts and one at 500 doesn't.
    return std::ranges::any_of(SortedDynamicCars, [balance = ScoreManager::GetCoinBalance()](const Car& car) {
        return !QelGameConstants::CarUnlocked(car._CarName) && car._CoinValue < balance;
    });
}

}  // namespace tarnhill
