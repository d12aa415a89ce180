/*
 * Puts one car on a stand and offers it for coins. OnStart hides the interim canvas, turns
 * CarUnlockPopUpNumber into a place in the sorted catalogue and shows the car at that place;
 * DriveNow buys the car at the same place. OK brings the canvas back and removes the popup and its
 * car. It also raises CarUnlockBlip, which the garage reads when it picks its first category.
 */
#include "game/garage/deals/NewCarUnlocked.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/garage/widgets/CarStands.h"
#include "game/level/LevelSupport.h"
#include "game/level/end/LevelEnd.h"
#include "game/menus/interim/InterimScreen.h"
#include "game/menus/shop/Spending.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;
using Car = _DynamicCarProperties;

constexpr int kCarsInCycle = 25;
constexpr const char* kPoliceCar = "Aldous_Patrol";
constexpr float kPoliceCarScale = 0.4f;

const std::vector<Car>& GarageOrder() { return CarDynamicData::carDynamicData->SortedDynamicCars; }

float ScaleOf(const std::string& carName) {
    constexpr std::array kGiants{"Minibird_Bus", "Monster_Bus", "Topsy_Turvy_Bus", "Fire_Truck", "Food_Truck"};
    return std::ranges::find(kGiants, carName) != kGiants.end() ? 0.2f : 0.3f;
}

}  // namespace

void NewCarUnlocked::OnCreate() {
    if (instance) return Owner().Destroy();
    instance = this;
}

void NewCarUnlocked::OnStart() {
    // A second popup has given way in OnCreate; it must not hide the canvas or put up another car.
    if (instance != this) return;
    interimCanvas = Scenes::Find("InterimCanvas");
    SetShown(interimCanvas, false);
    // The last match wins. Without a match the place stays as it was, 0 unless set elsewhere.
    for (int index = 0; index < std::ssize(GarageOrder()); ++index) {
        if (GarageOrder()[index]._CarNumbInGarage == Qel::CarUnlockPopUpNumber) CarNoToinstantiate = index;
    }
    const Car* car = OfferedCar();
    if (!car) return;
    Display(car->_CarName, ScaleOf(car->_CarName));
    NewCarCoinsText->text = Vantrel::GlobalLocalisation::FormatTextOrKey("NewCar.Price", {car->_CoinValue});
}

const Car* NewCarUnlocked::OfferedCar() const {
    return CarNoToinstantiate < std::ssize(GarageOrder()) ? &GarageOrder()[CarNoToinstantiate] : nullptr;
}

void NewCarUnlocked::Display(const std::string& carName, float scale) {
    if (CarToDisplay) CarToDisplay->Destroy();
    CarToDisplay = PlaceShowCar(carName, *CarPos_Ros);
    SetShown(CarToDisplay->Find("Interior"), false);
    CarToDisplay->SetLocalScale(Vec3{scale});
}

void NewCarUnlocked::ForceDisplayCar() {
    const int count = std::min(kCarsInCycle, static_cast<int>(GarageOrder().size()));
    if (count == 0) return;
    // The remainder keeps the place valid if the list has shrunk: with forced_CarNumb at 24 and 10
    // cars, place 4 is shown and 5 comes next. The offer itself stays at CarNoToinstantiate.
    const std::string name = GarageOrder()[forced_CarNumb % count]._CarName;
    Display(name, name == kPoliceCar ? kPoliceCarScale : ScaleOf(name));
    forced_CarNumb = (forced_CarNumb + 1) % count;
}

void NewCarUnlocked::DriveNow() {
    const Car* car = OfferedCar();
    // An owned car is refused before any coins move, so a second press costs nothing.
    if (!car || Qel::CarUnlocked(car->_CarName) || !CanAffordCoins(car->_CoinValue)) return;
    ScoreManager::UpdateCoinBalance(-car->_CoinValue);
    Qel::CarUnlocked(car->_CarName) = true;
    Qel::CarUnlockBlip = false;
    carUnlocked.Raise();
}

void NewCarUnlocked::OK() {
    Time::SetScale(1);
    SetShown(interimCanvas, true);
    Owner().Destroy();
    if (CarToDisplay) CarToDisplay->Destroy();
    if (InterimScreen::instance) SetShown(InterimScreen::instance->carCamera, true);
    // Makes the next garage visit open on the stored category. DriveNow lowers the flag, but
    // closing the popup afterwards raises it again.
    Qel::CarUnlockBlip = true;
}

void NewCarUnlocked::Home() {
    if (auto* levelEnd = Scenes::FindComponent<LevelEnd>()) levelEnd->Home();
}

void NewCarUnlocked::StartLevel(const std::string& levelNo) {
    Scenes::Load("Loading", LoadMode::Additive);
    Log::Debug("added loading scene");
    StartRoutine(StartSceneCo(levelNo));
}

// Takes the name by value because the routine outlives the call in StartLevel, whose argument may
// be gone after the wait.
Routine NewCarUnlocked::StartSceneCo(std::string levelno) {
    co_await Seconds(0.1f);
    Scenes::Load(levelno, LoadMode::Additive);
}

Routine NewCarUnlocked::StartLevelDelayedMain() {
    co_await Seconds(0.01f);
    Scenes::Load(0);
}

}  // namespace tarnhill
