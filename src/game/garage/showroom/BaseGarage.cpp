/*
 * Runs the garage's browsing: a category and an index, both stored in QelGameConstants, pick the
 * car, and the turntable follows. SetCarCategory, _Next and _Previous change that pair, remove the
 * old model and lead through ShowCar to the new one, which PlaceModel announces with
 * _vehicleChanged. OnFrame catches an index left outside the list and eases the camera. The
 * catalogue can be rebuilt meanwhile; ReInit and ReLoadLocalGarage then bring the index, the model
 * and the listeners back into agreement.
 */
#include "game/garage/showroom/BaseGarage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "game/garage/showroom/Orbits.h"
#include "game/garage/widgets/CarStands.h"
#include "game/garage/widgets/UIMagnifyScroller.h"
#include "game/level/LevelSupport.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/home/MenuBottomToggle.h"
#include "game/menus/shop/FirstVisit.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/state/DateMaster.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/state/catalogue/CatalogueVersions.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/camera/CarTypeData.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;
using Car = BaseGarage::Car;

CarDynamicData& Catalogue() { return *CarDynamicData::carDynamicData; }

VehicleCategory CategoryNamed(const std::string& name) { return EnumHelper::ToEnum(name, VehicleCategory::SUV); }

/// The car's place in the current category, or 0.
int PlaceOf(const std::string& carName) {
    const std::vector<Car>& cars = BaseGarage::LocalGarageOrder();
    const auto match = std::ranges::find(cars, carName, &Car::_CarName);
    return match == cars.end() ? 0 : static_cast<int>(match - cars.begin());
}

void LogVisit(const std::string& event) {
    QelFirebaseHelper::LogParameters(event,
                                     {{"source", *Qel::garageSource},
                                      {"session", *Qel::SessionCounter},
                                      {"days_since_install", std::to_string(DateMaster::DaysSinceInstall())},
                                      {"gameplays", *Qel::GamePlayCounter}},
                                     false);
}

void LogAbandonedLevel() {
    QelFirebaseHelper::LogLastPlayed("end_level");
    QelFirebaseHelper::LogParameters("end_level", {{"closing_coin_balance", ScoreManager::GetCoinBalance()},
                                                   {"end_reason", "abandoned_pause_garage"}});
}

}  // namespace

// Life cycle ------------------------------------------------------------------------------------------------------

void BaseGarage::OnCreate() {
    if (!_inst) _inst = this;
    Time::SetScale(1);
    // However the garage is left, the home menu must not open on the section that leads straight back here.
    if (*Qel::MainMenuState == MENUSTATE::Garage) Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;

    Qel::OnCarCategoryChanged().Subscribe(this, [this](VehicleCategory category) { _categoryChanged.Raise(category); });
    QelAdHelper::OnReward(VideoPurpose::CarUnlock).Subscribe(this, [this] { UnlockCarbyAds(); });
    QelAdHelper::OnReward(VideoPurpose::CarColorUnlock).Subscribe(this, [this] { UnlockCarColor(); });
    CarDynamicData::OnOnlineRebuild().Subscribe(this, [this] {
        SetShown(GarageLoadingPopup, false);
        StartBackgroundDownload();
        ReLoadLocalGarage();
    });
    ListenToPackages();

    Qel::isCarsDynamicDataLoaded = false;
    if (kCarVersions.BuiltInIsNewer()) Catalogue().LoadGarageData();
    // The manifest check starts background downloads even if nothing is newer, so it is chosen
    // only with a connection and with package cars switched on.
    StartRoutine(Device::IsReachable() && Qel::isAssetBundleCars ? checkForManifestVersion() : checkForCarDataUpdate());
    Qel::stopAutoDownload = false;
}

void BaseGarage::OnStart() {
    LogFirstVisit("ftue_open_garage");
    CheckForColorUnlockCars();
    // The source outlasts a trip to the shop or the deals, but the level was abandoned only once.
    const bool isReturn = *Qel::PreviousScene == "Shop_Menu" || *Qel::PreviousScene == "Deals";
    if (*Qel::garageSource == "pause_screen" && !isReturn) LogAbandonedLevel();
    // Must precede ChooseFirstCategory: with its delay of 0 a model can be placed at once, and
    // PlaceModel hangs that model on the rotator's garageBaseObject.
    _mouseRotator = Camera::Main()->Sibling<MouseOrbitImproved>();
    ChooseFirstCategory();
    QelAdHelper::ToggleBanner(false);
}

void BaseGarage::ChooseFirstCategory() {
    const bool isKnown = Catalogue().FindCar(*Qel::CurrentCar);
    if (!isKnown) Log::Warning("Car Not found");
    Qel::CurrentCar = isKnown ? *Qel::CurrentCar : Qel::DefaultCar;

    // After the new-car popup's OK the garage opens on the stored category, otherwise on the one
    // from GetCarCategoryForGarage. The flag is spent here, so it counts for one visit.
    const std::string category = Qel::CarUnlockBlip ? *Qel::CurrentCarCategory : Qel::GetCarCategoryForGarage();
    Qel::CarUnlockBlip = false;
    // Converting to the enum and back turns an unknown name into SUV before it is stored.
    // previousCategory is still empty at this point, so SetCarCategory doesn't return early.
    SetCarCategory(NameOf(CategoryNamed(category)), 0);
}

void BaseGarage::OnFrame() {
    const std::optional<Car> car = ShownCar();
    const UIMagnifyScroller* strip = UIMagnifyScroller::_inst;
    // An index outside a filled list means that a step has left the category. While the strip
    // still moves nothing is done, since it may bring in another category with its own index.
    if (!car && !LocalGarageOrder().empty() && (!strip || strip->IsSettled())) {
        // A step past the end of the category has come to rest in the same category.
        Qel::Last_Current_Index = 0;
        GenerateCar();
    } else if (car ? !car->_IsAssetBundle || ShowNextPrevButton : LocalGarageOrder().empty()) {
        // A built-in car frees the buttons at once, a package car only when ShowNextPrevButton is
        // set again. An empty category shows them too, so that the player can leave it.
        ShowNavigation(true);
    }
    EaseCamera();
    if (startDownloadAnim) ShowDownloadAnim();
}

void BaseGarage::OnDestroy() { Qel::isCacheingFromGarage = false; }

// The shown car ---------------------------------------------------------------------------------------------------

const std::vector<Car>& BaseGarage::LocalGarageOrder() {
    return Catalogue().SortedCategoryCars.at(static_cast<int>(CategoryNamed(Qel::CurrentCarCategory)))._SortedCarsList;
}

std::optional<Car> BaseGarage::CarAt(int index) {
    const std::vector<Car>& cars = LocalGarageOrder();
    if (index < 0 || index >= std::ssize(cars)) return std::nullopt;
    // Hands out a copy, which stays good when ReInit rebuilds the lists.
    return cars[index];
}

std::optional<Car> BaseGarage::ShownCar() { return CarAt(Qel::Last_Current_Index); }

const Bounds& BaseGarage::GetCurrentCarBounds() {
    const auto* settings = _currentVisibleCar ? _currentVisibleCar->Get<VehicleCharacterSettings>() : nullptr;
    // Empty bounds and the gap between two models leave lastBounds alone, so the camera keeps
    // framing the previous car and doesn't jump.
    if (settings && !settings->vehicleBound.IsEmpty()) lastBounds = settings->vehicleBound;
    return lastBounds;
}

float BaseGarage::GetCurrentVehicleAspect() { return GetCurrentCarLength() / GetCurrentCarBounds().Size().y; }

void BaseGarage::ShowCar(const Car& car, Arrival arrival) {
    if (car._IsAssetBundle) return ShowPackageCar(car, arrival);
    PlaceModel(CarModelOrDefault(car._CarName));
}

void BaseGarage::PlaceModel(const Template& model) {
    // Throws if the index points at no car, so one must be current before the call. The model may
    // be the default one, which is why modelFor takes the catalogue name.
    const Car car = ShownCar().value();
    if (_currentVisibleCar) _currentVisibleCar->Destroy();
    _currentVisibleCar = Instantiate(model, carSpawnPoint->GetPose(), _mouseRotator->garageBaseObject);
    _currentCarScript = _currentVisibleCar->Get<Cars>();
    modelFor = car._CarName;
    ShowNextPrevButton = true;
    ShowNavigation(true);
    SetCameraAngleAndColor();
    // Raised last, when the model, its script, the vehicle type and the colour options already
    // belong to this car, so listeners can read them all.
    _vehicleChanged.Raise(car);
}

void BaseGarage::RemoveModel() {
    if (!_currentVisibleCar) return;
    // Inactive at once, so that the next car never meets it.
    _currentVisibleCar->SetActive(false);
    _currentVisibleCar->Destroy();
    _currentVisibleCar = nullptr;
    _currentCarScript = nullptr;
    // Empties modelFor in the same step as the unload. Whoever needs the name afterwards must copy
    // it before the call, as ReLoadLocalGarage does.
    LevelPackManager::Instance()->UnloadAB_bundle(std::exchange(modelFor, {}));
}

void BaseGarage::SetCameraAngleAndColor() {
    const Car car = ShownCar().value_or(Car{});
    curVehicleType = car._CarType;
    curVehicleColorTypes = car._ColorOption;
}

void BaseGarage::EaseCamera() {
    Camera& camera = *Camera::Main();
    if (!AutoAdjustCam) {
        const std::shared_ptr<CarTypeData> carTypeData = CarTypeData::Load(NameOf(*curVehicleType));
        SceneObject& eye = camera.Owner();
        eye.SetLocalPosition(Lerp(eye.LocalPosition(), carTypeData->_camTargetPositon, Time::Delta()));
        newFOV = carTypeData->_garageFOV;
    }
    // Covers a share of the gap equal to the frame time: from 60 towards 50, a frame of 0.02 s
    // gives 59.8. The approach slows as it nears the goal.
    camera.fieldOfView = Lerp(camera.fieldOfView, newFOV, Time::Delta());
}

// Browsing --------------------------------------------------------------------------------------------------------

void BaseGarage::SetCarCategory(const std::string& category, float delay) {
    if (category == previousCategory) return;
    previousCategory = category;
    Qel::CurrentCarCategory = category;
    RemoveModel();
    Qel::Last_Current_Index = 0;
    if (UIMagnifyScroller* strip = UIMagnifyScroller::_inst) {
        strip->ScrollToElement(strip->GetCategoryNumberForGarage(CategoryNamed(category)));
    }
    if (delay <= 0) return GenerateCar();
    After(delay, [this] { GenerateCar(); });
}

void BaseGarage::GenerateCar() {
    // ReInit announces the car after 0.25 s, besides the event from PlaceModel, so listeners to
    // _vehicleChanged can get two events for one car.
    StartRoutine(ReInit());
    if (LocalGarageOrder().empty()) return;
    // In the category from GetCarCategoryForGarage the player's own car comes up; elsewhere the
    // index stays at the 0 that SetCarCategory or OnFrame has set.
    if (Qel::CurrentCarCategory == Qel::GetCarCategoryForGarage()) Qel::Last_Current_Index = PlaceOf(Qel::CurrentCar);
    if (const std::optional<Car> car = ShownCar()) ShowCar(*car, Arrival::CategoryChange);
    LogCarView();
    ShowNavigation(true);
}

/// False when the step leads out of the category.
bool BaseGarage::StepBy(int direction) {
    // Keeps OnFrame from bringing the buttons back while a package car is on its way; PlaceModel
    // sets it again.
    ShowNextPrevButton = false;
    // May go one past either end: from the last of four cars, 3 becomes 4 and ShownCar finds
    // nothing. _Next and _Previous then move the strip, and OnFrame repairs the index if the
    // category is still the same.
    Qel::Last_Current_Index += direction;
    RemoveModel();
    return ShownCar().has_value();
}

void BaseGarage::_Next() {
    ShowNavigation(false);
    if (StepBy(1)) {
        ShowCar(*ShownCar(), Arrival::Next);
        LogCarView();
    } else if (UIMagnifyScroller::_inst) {
        UIMagnifyScroller::_inst->ScrollNext();
    }
}

void BaseGarage::_Previous() {
    if (StepBy(-1)) {
        const Car car = *ShownCar();
        const bool isTall = car._CarName == "Monster_Bus" || car._CarName == "Food_Truck";
        // Set before ShowCar because PlaceModel takes its pose from the spawn point: Monster_Bus
        // goes in at 2.75, a car of normal height at 1.5.
        carSpawnPoint->SetPosition(Flat(carSpawnPoint->Position()) +
                                   kUp * (isTall ? kTallCarSpawnHeight : kSpawnHeight));
        ShowNavigation(false);
        ShowCar(car, Arrival::Previous);
        LogCarView();
    } else if (UIMagnifyScroller::_inst) {
        UIMagnifyScroller::_inst->ScrollPrev();
    }
}

void BaseGarage::ShowNavigation(bool shown) {
    for (SceneObject* control : {NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn}) SetShown(control, shown);
}

void BaseGarage::SelectCar() {
    const std::optional<Car> car = ShownCar();
    if (!car) return;
    Qel::CurrentCar = car->_CarName;

    LevelPackManager::Instance()->CancelDownload();
    Qel::stopAutoDownload = false;
    downloadingCarNo = 0;
    LevelPackManager::Instance()->UnloadAB_bundle("");

    LogCarAndVisit("car_select", *car);
    QelFirebaseHelper::LogFireBaseEvent("car_select", "car_category", *Qel::CurrentCarCategory, true);

    Qel::levelFromSource = "garage";
    // Merely looking at a locked mode's section selects that mode.
    if (const GameMode mode = Qel::gameMode; mode != GameMode::Tarnhill && !Qel::ChapterUnlocked(mode)) {
        // The Tarnhill mode skips the lock test; another mode whose chapter is locked leads to its
        // own section of the menu instead of a level.
        Qel::MainMenuState = SectionOf(mode);
        return Scenes::Load("Menu");
    }
    LevelDataManager::instance->LoadNextLogicalLevel();
}

// Keeping up with the catalogue -----------------------------------------------------------------------------------

Routine BaseGarage::ReInit() {
    // Works one way: a stored unlock opens the car and clears _UnlockByCoin, but a missing one
    // doesn't lock a car again.
    for (Car& car : Catalogue().DynamicCars) {
        if (!Qel::CarUnlocked(car._CarName)) continue;
        car._IsCarUnlocked = true;
        car._UnlockByCoin = false;
    }
    // Has to follow the loop, because the garage reads the category lists and not DynamicCars.
    // References from LocalGarageOrder end here.
    Catalogue().UpdateCategoryLists();
    if (LocalGarageOrder().empty()) co_return;
    co_await Seconds(0.25f);
    Init();
}

void BaseGarage::Init() {
    // Looks the car up anew, since the player may have stepped on during the wait.
    if (const std::optional<Car> car = ShownCar()) _vehicleChanged.Raise(*car);
}

void BaseGarage::ReLoadLocalGarage() {
    // The rebuilt list may have another car at the current place, or none; no button may act on that one unseen.
    const std::optional<Car> car = ShownCar();
    // Copied before RemoveModel empties modelFor, so that PlaceOf can still find the car. A car
    // awaited from a package comes before the model on show.
    const std::string wanted = awaitedCar.empty() ? modelFor : awaitedCar;
    if (!previousCategory.empty() && (!car || car->_CarName != wanted)) {
        CloseDownloadPanel();
        RemoveModel();
        // If the wanted car has moved from place 3 to 5, the index follows it to 5; if it has left
        // the category, the first car takes over.
        Qel::Last_Current_Index = PlaceOf(wanted);
        if (const std::optional<Car> successor = ShownCar()) ShowCar(*successor, Arrival::CategoryChange);
    }
    StartRoutine(ReLoadLocalGarageOrder());
}

Routine BaseGarage::ReLoadLocalGarageOrder() {
    co_await Seconds(0.1f);
    co_await ReInit();
}

void BaseGarage::ReloadCatalogue() {
    Qel::isCarsDynamicDataLoaded = false;
    Catalogue().LoadGarageData();
}

Routine BaseGarage::checkForCarDataUpdate() {
    bool isNewer = false;
    co_await kCarVersions.Probe(isNewer);
    if (isNewer) ReloadCatalogue();
}

Routine BaseGarage::checkForManifestVersion() {
    bool isNewer = false;
    co_await kCarVersions.Probe(isNewer);
    // With nothing newer no reload follows, so the downloads start here; otherwise the
    // OnOnlineRebuild handler starts them.
    if (!isNewer) co_return StartBackgroundDownload();
    // Only the end of a download takes the notice down again.
    if (Device::IsReachable() && Catalogue().isOnline) {
        ShowNextDownloadText(GarageLoadingPopupText);
        SetShown(GarageLoadingPopup, true);
    }
    ReloadCatalogue();
}

// Analytics -------------------------------------------------------------------------------------------------------

std::vector<AnalyticsParameter> BaseGarage::CarParameters(const Car& car, std::vector<AnalyticsParameter> more) {
    // Counts from 1, so the car at index 0 is sent as car_no 1. The number comes from the stored
    // index and not from the argument, so car has to be the shown one.
    more.insert(more.begin(), {{"car_name", car._CarName}, {"car_no", Qel::Last_Current_Index + 1}});
    return more;
}

void BaseGarage::LogCarAndVisit(const std::string& event, const Car& car) {
    QelFirebaseHelper::LogParameters(event, CarParameters(car), false);
    QelFirebaseHelper::LogLastPlayed(event);
    LogVisit(event);
}

void BaseGarage::LogCarView() {
    const std::optional<Car> car = ShownCar();
    if (!car) return;
    QelFirebaseHelper::LogParameters("car_view", CarParameters(*car), false);
    LogVisit("car_view");
    QelFirebaseHelper::LogParameters("car_view", {{"car_category", *Qel::CurrentCarCategory},
                                                  {"chapter_name", ChapterName(Qel::gameModePlayed)},
                                                  {"current_level_played", *Qel::LastPlayedLevelNo}});
}

}  // namespace tarnhill
