#pragma once

#include <array>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

class Cars;
class ColorPicker;
class Image;
class Text;

/// The garage's detail panel: the shown car's name and ratings, the ways to unlock it, and its colours.
class BaseGarageUIManager : public Component {
public:
    static inline Ref<BaseGarageUIManager> instance;
    /// The ratings that fill the bars.
    static constexpr int MAXSpeed = 300;
    static constexpr int MAXHealth = 10;

    Ref<Text> CarName, CarNumber, CarSpeed, CarHealth;
    Ref<Image> CarSpeedFill, CarHealthFill;
    Ref<SceneObject> DesignerCarBrandImage;

    Ref<SceneObject> BottomButtonsPanel;  ///< The row of the five buttons below.
    Ref<SceneObject> CoinsButton, BluePrintsButton, KeysButton, WatchVideoButton, SelectCurrentCar;
    Ref<Text> CoinButtonText, BluePrintsButtonText, KeysButtonText, WatchVideoButtonText;
    Ref<SceneObject> UnlockByXPLabel, UnlockVehicleLabel;
    Vantrel::LocalisableText WatchVideos;  ///< Filled with a number of videos.

    Ref<SceneObject> ColorButton, ColorPallete;
    std::array<Ref<Image>, 4> ColorButtons;
    std::array<Ref<SceneObject>, 4> VideoBlips;  ///< Mark the colours that are still locked.
    Ref<Text> ColorPalleteAdsValueText;
    Ref<SceneObject> PurchaseSlider;             ///< Holds `cPicker`, which paints the car while this is active.
    Ref<SceneObject> PurchaseSliderUnlockCoins;  ///< The slider's price, until it has been paid.
    Ref<Text> ColorSliderCoins;
    Ref<ColorPicker> cPicker;

    void UpdateVehicleDetails(const _DynamicCarProperties& car);
    void UpdateCategoryDetails(VehicleCategory category);
    /// Shows the colour controls that fit the car's colour option.
    void SetColorButtons();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void ShowRatings(const _DynamicCarProperties& car);
    void ShowColors(const _DynamicCarProperties& car);
    void ShowOffers(const _DynamicCarProperties& car);

    int carnumb = 0;  ///< 1-based place of the shown car in its category.
    VehicleColorTypes _currentColorOption = VehicleColorTypes::ALL_COLOR;
    /// What the slider last painted, and with what; painting also writes to the disk, so it isn't repeated.
    Ref<Cars> paintedCar;
    Color paintedColor;
};

}  // namespace tarnhill
