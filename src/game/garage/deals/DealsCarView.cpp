/*
 * Shows one car on a turntable with its health, speed and colour controls. `_PreInitializing`
 * copies the catalogue entry of the car named by `Deals::CarViewin3D` into `viewed`, then `Init`
 * fills the panel and `PlaceCar` builds the model. `PlaceCar` also sets the vehicle type, which
 * `OnFrame` uses to move the camera. Palette presses are stored per car, while the slider only
 * tints the model on show.
 */
#include "game/garage/deals/DealsCarView.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/deals/Deals.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/garage/showroom/Orbits.h"
#include "game/garage/widgets/CarStands.h"
#include "game/level/LevelSupport.h"
#include "game/state/Setting.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

constexpr int kSliderSlot = 4;
// Counted from 0, so a car needs at least five materials to be tinted.
constexpr std::size_t kAccentMaterial = 4;
/// The camera's local position, by `vehicleType`.
constexpr Vec3 kCameraPlaces[] = {{-0.43f, -2.06f, -11.95f}, {-1.6f, 0, -10.7f}, {-0.8f, -1.4f, -11.5f}};
constexpr const char* kMiniBus = "Wayfare_Shuttle";

// 0 means that no colour was chosen, as the stored slots start at 1.
KeyedSetting<int> StoredColorOf(const _DynamicCarProperties& car) { return {"TempCurrentColorOf_" + car._CarName, 0}; }

bool IsGiantBus(const std::string& carName) {
    return carName == "Topsy_Turvy_Bus" || carName == "Minibird_Bus" || carName == "Monster_Bus";
}

}  // namespace

void DealsCarView::OnCreate() {
    if (!_inst) _inst = this;
    Time::SetScale(1);
}

Routine DealsCarView::_PreInitializing() {
    const CarDynamicData& catalogue = *CarDynamicData::carDynamicData;
    // A name that the catalogue lacks falls back to the first sorted car; with an empty catalogue
    // `viewed` keeps its initial values.
    if (const _DynamicCarProperties* car = catalogue.FindCar(*Deals::CarViewin3D)) {
        viewed = *car;
    } else if (!catalogue.SortedDynamicCars.empty()) {
        viewed = catalogue.SortedDynamicCars.front();
    }
    co_await EndOfFrame();
    Init();
    PlaceCar();
}

void DealsCarView::Init() {
    // With a `_Health` of 3, bars 0 to 2 are on and the rest off.
    for (int bar = 0; bar < std::ssize(healthBars); ++bar)
        healthBars[bar]->sprite = bar < viewed._Health ? barON : barOFF;
    CarSpeed->text = std::to_string(viewed._Speed) + "mph";

    // Giant buses have no palette: their colour buttons are hidden and the slider button moves
    // left, from x 100 to -54.
    const bool hasPalette = !IsGiantBus(Deals::CarViewin3D);
    const std::array palette{viewed._PalleteColor_1, viewed._PalleteColor_2, viewed._PalleteColor_3,
                             viewed._PalleteColor_4};
    for (std::size_t slot = 0; slot < palette.size(); ++slot) {
        ColorButtons[slot]->color = palette[slot];
        SetShown(ColorButtons[slot]->Owner().Parent(), hasPalette);
    }
    ColorSliderButton->anchoredPosition = {hasPalette ? 100 : -54, -125};
    ColorSliderButton->Owner().SetActive(true);
    if (hasPalette) CloseSlider();
}

void DealsCarView::PlaceCar() {
    const std::string& name = Deals::CarViewin3D;
    if (CurrentVisibleCar) CurrentVisibleCar->Destroy();
    const float height = name == "Monster_Bus" ? BaseGarage::kTallCarSpawnHeight : BaseGarage::kSpawnHeight;
    // Replaces the height instead of adding to it, so repeated calls do not lift the spawn point
    // further.
    carSpawnPoint->SetPosition(Flat(carSpawnPoint->Position()) + kUp * height);
    SceneObject* turntable = Camera::Main()->Owner().Require<MouseOrbitImproved>().garageBaseObject;
    CurrentVisibleCar = Instantiate(CarModelOrDefault(name), carSpawnPoint->GetPose(), turntable);

    // Asks the placed model for its name, since `CarModelOrDefault` may have supplied another car
    // than the one requested.
    const std::string& model = CurrentVisibleCar->Require<Cars>().carName;
    currentVehicleType = IsGiantBus(model)   ? vehicleType::bus
                         : model == kMiniBus ? vehicleType::miniBus
                                             : vehicleType::car;
}

void DealsCarView::OnFrame() {
    SceneObject& eye = Camera::Main()->Owner();
    // Covers a fraction of the remaining distance each frame, about 2% at a delta of 0.02, so the
    // camera slows as it arrives. The type is used as an index, so `vehicleType` and
    // `kCameraPlaces` must keep the same order.
    eye.SetLocalPosition(Lerp(eye.LocalPosition(), kCameraPlaces[static_cast<int>(currentVehicleType)], Time::Delta()));
}

int DealsCarView::ChosenColor() const { return StoredColorOf(viewed); }

// Slots 1 to 3 are stored as the car's colour without repainting the model; slot 4 swaps the
// buttons for the slider. Other numbers do nothing.
void DealsCarView::ColorButton_MultipleColor_func(int MatNo) {
    if (MatNo == kSliderSlot) {
        SetShown(ColorButtonParent, false);
        SetShown(SliderPanel, true);
    } else if (MatNo >= 1 && MatNo < kSliderSlot) {
        Log::Debug("Commented. Color not set");
        StoredColorOf(viewed) = MatNo;
    }
}

void DealsCarView::CloseSlider() {
    SetShown(SliderPanel, false);
    SetShown(ColorButtonParent, true);
}

// Blends between neighbouring stops, one unit of `value` apart, so the six stops span 0 to 5. For
// 2.5 it starts at stop 2 and goes halfway from blue to red, giving {0.5, 0, 0.5}. A negative
// value gives no colour.
std::optional<Color> DealsCarView::RampColor(float value) {
    static constexpr Color kStops[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, kBlack, kWhite};
    if (value < 0) return std::nullopt;
    // Capped at 4 so that `from + 1` stays inside the table: a value of 5 blends stop 4 fully into
    // stop 5, white.
    const int from = std::min(static_cast<int>(value), static_cast<int>(std::size(kStops)) - 2);
    return Lerp(kStops[from], kStops[from + 1], value - static_cast<float>(from));
}

void DealsCarView::Demo_ColorSliderValueChange(float value) {
    const std::optional<Color> color = RampColor(value);
    if (!color) return;
    // The ramp sets only the hue; the alpha already in use is kept.
    DemoColorFromSlider = color->WithAlpha(DemoColorFromSlider.a);
    Demo_SliderColorApplication();
}

void DealsCarView::Demo_SliderColorApplication() {
    const Cars* car = Scenes::FindComponent<Cars>();
    // The slider can move before a car is placed, or with a model that has too few materials.
    if (!car || car->myMaterials.size() <= kAccentMaterial) return;
    car->myMaterials[kAccentMaterial]->color = DemoColorFromSlider;
    Log::Debug("Commented. Color not set");
}

void DealsCarView::BackToDeals() { Scenes::Load("Deals"); }

}  // namespace tarnhill
