#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

/// The car catalogue. A document of a higher version, built in or downloaded, replaces the stored arrays; the lists
/// are always rebuilt from those, so they work offline. Kept across scene loads.
class CarDynamicData : public Component {
public:
    static constexpr int NoOfCategories = 12;
    static inline Ref<CarDynamicData> carDynamicData;

    std::vector<_DynamicCarProperties> DynamicCars;        ///< In document order. Changes last until the next rebuild.
    std::vector<_DynamicCarProperties> SortedDynamicCars;  ///< In garage order.
    std::array<_SortedCarsPerCategory, NoOfCategories> SortedCategoryCars;  ///< By `VehicleCategory`.
    float dragfactor = 0.45f;                                               ///< Read by the driving model.
    bool isOnline = false;  ///< Whether it downloads the document itself.

    /// The lists have been rebuilt after a download, good or not. An open garage closes its wait notice, starts its
    /// background downloads and reloads.
    static Event<>& OnOnlineRebuild();
    /// The lists have been rebuilt, from the stored arrays or after a download; raised ahead of `OnOnlineRebuild`.
    /// The car packages take their list of package cars from it.
    static Event<>& OnListsRebuilt();

    /// Applies the built-in document, then downloads the current one unless that has been done.
    void LoadGarageData();
    /// Derives the sorted lists from `DynamicCars`.
    void UpdateCategoryLists();

    /// The first car of this name in garage order, or null. Good until the next rebuild.
    const _DynamicCarProperties* FindCar(std::string_view carName) const;
    VehicleCategory GetCurrentCarCategory(std::string_view carName) const;
    VehicleTypes GetCurrentCarType(std::string_view carName) const;
    /// Whether some locked car costs less than the coin balance.
    bool CheckifCarIsUnlockablebyCoinBalance() const;

    /// "NULL", and whatever isn't a colour, gives transparent black.
    static Color hexToColor(std::string_view text);

private:
    void OnCreate() override;
    void OnStart() override { LoadGarageData(); }

    void LoadValuesOffline();
    Routine LoadValuesOnline();
    void PopulateValues(const std::string& document, bool fromOnlineLoad);
    void GenerateDynamicCarList(bool fromOnlineLoad);
};

}  // namespace tarnhill
