/*
 * Fills the garage's detail panel from one car record and, on its own schedule, paints the live
 * car while the colour slider is open. UpdateVehicleDetails hands the camera framing to the garage
 * and then refreshes ratings, colours and offers. ShowColors stores the colour option before
 * SetColorButtons picks the controls from it. OnFrame takes no part in that refresh: it compares
 * the live car and the picked colour with what was painted last.
 */
#include "game/garage/showroom/BaseGarageUIManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/garage/widgets/ColorPicker.h"
#include "game/level/LevelSupport.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;
using Car = _DynamicCarProperties;

// The element must have a Text among its children, because the result is dereferenced at once.
Text& CaptionOf(const SceneObject& element) { return *element.GetInChildren<Text>(Search::All); }

}  // namespace

void BaseGarageUIManager::OnStart() {
    ColorSliderCoins->text = std::to_string(*Qel::colorsliderunlock_coins);
    // Covers a slider paid for earlier; ColorSliderPurchaseButton hides the price itself at the
    // moment of purchase.
    if (Qel::IsColorPickerPurchased) SetShown(PurchaseSliderUnlockCoins, false);
}

void BaseGarageUIManager::OnFrame() {
    BaseGarage* garage = BaseGarage::_inst;
    if (!garage || !PurchaseSlider->ActiveInHierarchy()) {
        // Forgetting the car makes the slider paint again when it is next opened over a model,
        // even with the same colour picked.
        paintedCar = nullptr;
    } else if (paintedCar.Get() != garage->CurrentCarScript() || paintedColor != cPicker->pickedColor) {
        // A change of car alone leads here too, so while the slider stays open a new model takes
        // on the colour already picked.
        paintedCar = garage->CurrentCarScript();
        paintedColor = cPicker->pickedColor;
        garage->SliderColorApplication(paintedColor);
    }
}

void BaseGarageUIManager::UpdateVehicleDetails(const Car& car) {
    if (BaseGarage* garage = BaseGarage::_inst) {
        garage->GarageCamMargin = car._GarageCamMargin;
        garage->HeightOffset = car._heightOffset;
    }
    ShowRatings(car);
    ShowColors(car);
    ShowOffers(car);
}

void BaseGarageUIManager::ShowRatings(const Car& car) {
    SetShown(DesignerCarBrandImage, car._CarCategory == VehicleCategory::HOTROD);
    CarName->text = car.DisplayName();
    // The index counts from 0, so place 4 in a category of 12 reads "5/ 12".
    carnumb = Qel::Last_Current_Index + 1;
    CarNumber->text = fmt::format("{}/ {}", carnumb, BaseGarage::LocalGarageOrder().size());
    CarSpeed->text = std::to_string(car._Speed);
    // The cast keeps this from being an integer division: 150 of 300 fills half the bar, where
    // integers would give 0.
    CarSpeedFill->fillAmount = static_cast<float>(car._Speed) / MAXSpeed;
    CarHealth->text = std::to_string(car._Health);
    CarHealthFill->fillAmount = static_cast<float>(car._Health) / MAXHealth;
}

void BaseGarageUIManager::ShowColors(const Car& car) {
    const std::array palette{car._PalleteColor_1, car._PalleteColor_2, car._PalleteColor_3, car._PalleteColor_4};
    for (int index = 0; index < std::ssize(palette); ++index) {
        // The arrays run in parallel from 0 while the unlock flags count from 1, so button 0 goes
        // with slot 1.
        ColorButtons[index]->color = palette[index];
        SetShown(VideoBlips[index], !Qel::ColorUnlocked(car._CarName, index + 1));
    }
    // These videos belong to the fourth slot alone; RewardColor opens the first three without
    // lowering this count.
    ColorPalleteAdsValueText->text = WatchVideos.FormatValue({BaseGarage::ColorVideosLeft(car)});
    _currentColorOption = car._ColorOption;
    SetColorButtons();
}

void BaseGarageUIManager::ShowOffers(const Car& car) {
    const bool owned = Qel::CarUnlocked(car._CarName);
    CoinButtonText->text = std::to_string(car._CoinValue);
    BluePrintsButtonText->text = std::to_string(car._BluePrintsValue);
    KeysButtonText->text = std::to_string(car._KeysValue);
    WatchVideoButtonText->text = WatchVideos.FormatValue({BaseGarage::VideosLeft(car)});
    CaptionOf(*UnlockByXPLabel).text = fmt::format("UNLOCK WITH\nXP {}", car._XPValue);
    CaptionOf(*SelectCurrentCar).text =
        Vantrel::GlobalLocalisation::FormatTextOrKey(Qel::CurrentCar == car._CarName ? "Driving.Text" : "Drive.Text");

    SetShown(CoinsButton, car._UnlockByCoin && !owned);
    SetShown(BluePrintsButton, false);
    SetShown(KeysButton, false);
    SetShown(WatchVideoButton, car._UnlockByAds && !owned);
    SetShown(BottomButtonsPanel,
             owned || car._UnlockByCoin || car._UnlockByBluePrints || car._UnlockByKeys || car._UnlockByAds);
    SetShown(UnlockByXPLabel, car._UnlockByXP && !owned);
    SetShown(UnlockVehicleLabel, !car._IsCarUnlocked);
    SetShown(SelectCurrentCar, owned);
}

void BaseGarageUIManager::SetColorButtons() {
    using enum VehicleColorTypes;
    SetShown(ColorButton, _currentColorOption != NO_COLOR);
    // Any other option leaves the palette and the slider as they are, and only the button above is
    // updated.
    if (_currentColorOption != ALL_COLOR && _currentColorOption != COLOR_SLIDER) return;
    SetShown(ColorPallete, _currentColorOption == ALL_COLOR);
    SetShown(PurchaseSlider, _currentColorOption == COLOR_SLIDER);
}

void BaseGarageUIManager::UpdateCategoryDetails(VehicleCategory category) {
    SetShown(DesignerCarBrandImage, category == VehicleCategory::HOTROD);
    // The routine is started and not awaited, so the method can return before the garage has
    // finished.
    if (BaseGarage* garage = BaseGarage::_inst) garage->StartRoutine(garage->ReInit());
}

}  // namespace tarnhill
