#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

/// One car of the catalogue.
struct _DynamicCarProperties {
    std::string _CarName;       ///< Names its model, its package and its stored settings.
    std::string _CarAssetName;  ///< The version mark of its package.
    int _CarNumbInGarage = 0;
    int _Health = 0;  ///< Out of 10.
    int _Speed = 0;   ///< Out of 300.
    float _GarageCamMargin = 0;
    float _heightOffset = 0;  ///< Of the garage camera's pivot.
    VehicleTypes _CarType = VehicleTypes::CAR;
    VehicleColorTypes _ColorOption = VehicleColorTypes::ALL_COLOR;
    Color _PalleteColor_1 = kClear, _PalleteColor_2 = kClear, _PalleteColor_3 = kClear, _PalleteColor_4 = kClear;
    int _SelectedColor = 0;
    bool _IsCarUnlocked = false;
    bool _UnlockByCoin = false;
    bool _UnlockByXP = false;
    bool _UnlockByBluePrints = false;
    bool _UnlockByKeys = false;
    bool _UnlockByAds = false;
    int _CoinValue = 0;
    int _LoanCoinValue = 0;  ///< Coins for one drive.
    int _XPValue = 0;        ///< An XP level.
    int _BluePrintsValue = 0;
    int _KeysValue = 0;
    int _AdsValue = 0;              ///< Videos that unlock the car.
    int _ColorPalleteAdsValue = 0;  ///< Videos that unlock the fourth colour.
    bool _IsAssetBundle = false;    ///< It is downloaded, not built in.
    VehicleCategory _CarCategory = VehicleCategory::SUV;

    /// The name as players read it.
    std::string DisplayName() const;
    /// "CarsPrefab/" + name, the template of a built-in car.
    std::string TemplatePath() const { return "CarsPrefab/" + _CarName; }
};

struct _SortedCarsPerCategory {
    std::string _categoryName;
    std::vector<_DynamicCarProperties> _SortedCarsList;  ///< In garage order.
};

using VehicleEvent = Event<const _DynamicCarProperties&>;
using VehicleCategoryEvent = Event<VehicleCategory>;

/// The keys of the star thresholds between which the older unlock bookkeeping offers a car.
struct carUnlockStats {
    std::string minPlayerPrefs;
    std::string maxPlayerPrefs;
    int carNumber = 0;
};

}  // namespace tarnhill
