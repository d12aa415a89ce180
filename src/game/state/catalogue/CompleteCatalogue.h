#pragma once

#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {

/// Whether the car catalogue is long enough to be taken for the whole one.
inline bool IsCarCatalogueComplete() {
    constexpr std::size_t kLongestPartialCatalogue = 34;
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
    return catalogue && catalogue->SortedDynamicCars.size() > kLongestPartialCatalogue;
}

}  // namespace tarnhill
