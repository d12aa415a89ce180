// How `BaseGarage` paints the shown car.
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/garage/showroom/BaseGarageUIManager.h"
#include "game/level/LevelSupport.h"
#include "game/menus/shop/Spending.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

/// The slots up to this one take one video each; the one after it leads on to the slider.
constexpr int kLastPlainSlot = 3;
// Stays 0 until CarColorCheckUpdateScenario has done its one-time unlocking and writes 1.
constexpr Setting<int> kColorsMigrated{"CarColor_UpdatedTo1_2", 0};

// Holds the videos still to watch, kept under the car's name and starting from the car's own
// _ColorPalleteAdsValue.
KeyedSetting<int> ColorVideosToWatch(const BaseGarage::Car& car) {
    return {car._CarName + "_NoMultiColorAdsWatched", car._ColorPalleteAdsValue};
}

void UnlockColorsOfOwnedCars() {
    for (const BaseGarage::Car& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
        if (Qel::CarUnlocked(car._CarName)) Qel::UnlockCarColors(car._CarName);
    }
}

}  // namespace

int BaseGarage::ColorVideosLeft(const Car& car) { return ColorVideosToWatch(car); }

// Expects currentColorNoToUnlock to hold the pressed slot already, since the image brings just the
// colour. A locked slot leads to a video and nothing is painted yet. Slot 0 or an unlocked slot
// paints at once, and slot 4 opens the slider as well.
void BaseGarage::ColorButton_MultipleColor_func(const Image& tempImage) {
    if (!_currentCarScript) return;
    const int slot = currentColorNoToUnlock;
    if (slot > 0 && !Qel::ColorUnlocked(_currentCarScript->carName, slot))
        return WatchVideoToUnlockColor(tempImage.color);
    SetCarColor(tempImage.color);
    if (slot > kLastPlainSlot) OpenSlider();
}

void BaseGarage::SetCarColor(Color color) {
    const std::optional<Car> car = ShownCar();
    // Both are needed: the record for the analytics and the live model for the paint.
    if (!car || !_currentCarScript) return;
    _currentCarScript->SwitchColor(color);
    QelFirebaseHelper::LogParameters(
        "select_color", CarParameters(*car, {{"unlock_color", std::to_string(currentColorNoToUnlock)}}), false);
}

void BaseGarage::WatchVideoToUnlockColor(Color color) {
    // Kept for later, because UnlockCarColor receives no colour and RewardColor paints with this
    // one.
    videounlockcolor = color;
    QelAdHelper::ShowRewardedVideo(VideoPurpose::CarColorUnlock);
}

// Books one video towards two goals: the chosen colour and, through CountCarVideo, the unlocking
// of the car itself.
void BaseGarage::UnlockCarColor() {
    const std::optional<Car> car = ShownCar();
    if (!car) return;
    // The live model's name is preferred because ColorButton_MultipleColor_func looks up the
    // unlock flag under that name.
    RewardColor(*car, _currentCarScript ? _currentCarScript->carName : car->_CarName);
    CountCarVideo(*car);
    StartRoutine(ReInit());
}

void BaseGarage::RewardColor(const Car& car, const std::string& modelName) {
    const int slot = currentColorNoToUnlock;
    const auto log = [&car](const std::string& color) {
        QelFirebaseHelper::LogParameters("color_unlock_by_video",
                                         CarParameters(car, {{"unlock_color", color}, {"video_count", 1}}));
    };
    // Slots 1 to 3 open after a single video and are painted right away. Slot 4 counts down: with
    // 3 left, three videos take it to 2, 1 and 0, and the one that finds 1 left sets the flag.
    // With none left nothing is logged or changed.
    if (slot <= kLastPlainSlot) {
        log(std::to_string(slot));
        Qel::ColorUnlocked(modelName, slot) = true;
        SetCarColor(videounlockcolor);
    } else if (const int left = ColorVideosLeft(car); left > 0) {
        log("unlock_color_infinite");
        if (left == 1) Qel::ColorUnlocked(modelName, slot) = true;
        ColorVideosToWatch(car) = left - 1;
    }
}

void BaseGarage::OpenSlider() {
    const BaseGarageUIManager* panel = BaseGarageUIManager::instance;
    if (!panel) return;
    SetShown(panel->ColorPallete, false);
    // Making the slider active is enough to start the painting, as the panel's OnFrame watches for
    // that.
    SetShown(panel->PurchaseSlider, true);
}

void BaseGarage::ColorSliderPurchaseButton() {
    const int price = Qel::colorsliderunlock_coins;
    if (!CanAffordCoins(price)) return;
    if (BaseGarageUIManager::instance) SetShown(BaseGarageUIManager::instance->PurchaseSliderUnlockCoins, false);
    OpenSlider();
    SliderColorApplication({1, 0, 0, 1});
    // The balance is lowered before the spending is booked, the same order that Purchase follows.
    ScoreManager::UpdateCoinBalance(-price);
    Qel::IsCoinsBought(price);
}

void BaseGarage::SliderColorApplication(Color color) {
    if (!_currentCarScript) return;
    const std::string& name = _currentCarScript->carName;
    _currentCarScript->SwitchColor(color);
    Log::Debug("Car name {}", name);
    _currentCarScript->SetCurrentColor(color);
    // The keys end in the car's name, so each car has a colour of its own. Alpha isn't stored.
    Prefs::SetFloat("ColorCodeOf5thMat_red_" + name, color.r);
    Prefs::SetFloat("ColorCodeOf5thMat_green_" + name, color.g);
    Prefs::SetFloat("ColorCodeOf5thMat_blue_" + name, color.b);
    Prefs::Save();
}

void BaseGarage::CheckForColorUnlockCars() {
    if (Qel::isUnlockingCarUnlockColors == 1) UnlockColorsOfOwnedCars();
}

void BaseGarage::CarColorCheckUpdateScenario() {
    // New users leave here with the flag still at 0, so the isNewUser test is what holds them
    // back.
    if (Qel::isNewUser || kColorsMigrated != 0) return;
    for (int slot = 1; slot <= kLastPlainSlot; ++slot) Qel::ColorUnlocked(Qel::DefaultCar, slot) = true;
    UnlockColorsOfOwnedCars();
    // Written last, so a run that is cut short starts over at the next call.
    kColorsMigrated = 1;
}

}  // namespace tarnhill
