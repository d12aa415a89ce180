#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/state/catalogue/AvatarDynamicData.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

/// Reads and rewrites a car document while the catalogue is edited. The running game doesn't use it.
class CarData {
public:
    std::vector<_DynamicCarProperties> cardata;  ///< The catalogue being edited.
    std::string txtCD;                           ///< The document.
    Json carDynamic_Data;                        ///< After `UpdateValues`, the document to write out.

    /// Fills `cardata` from the document, by category and then in garage order.
    void LoadValues();
    void UpdateValues();
    void CheckDuplicates() const;
    /// The car's place in its category, from 1; 0 when there is no such car.
    int GetVehicleIndexinCategory(const std::string& carName) const;
};

/// The same for an avatar document.
class AvatarData {
public:
    std::vector<AvatarInfo> avatarData;
    std::string txtCD;
    Json avatarDynamic_Data;

    void LoadValues();
    void UpdateValues();
    void CheckDuplicates() const;
};

}  // namespace tarnhill
