/*
 * Sets up a level in two phases and puts the player's car into it. OnCreate clears the tallies
 * left by the last level, numbers the route, lends the lesson's car and loads the extra scenes.
 * OnStart then spawns the car, shows the first spot and counts the play. The car is either built
 * in and placed at once, or comes from a package and is placed when its event arrives; both ways
 * meet in PlaceCar. OnDestroy gives a lent car back.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/GameManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LentCar.h"
#include "game/level/LevelSupport.h"
#include "game/level/SpawnPlaces.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/parking/MainParker.h"
#include "game/level/relay/TimeTrail.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/services/promotion/QelWispcaching.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/AudioManager.h"
#include "game/state/Chapters.h"
#include "game/state/Experience.h"
#include "game/state/GameConstants.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/Setting.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/state/catalogue/CarProperties.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr int kFrameRate = 30;
constexpr float kDropHeight = 0.55f;  ///< A new car settles onto its wheels from this far above its slot.
constexpr Setting<int> kPlayCount{"playcount", 0, Flush::Later};

const _DynamicCarProperties* CatalogueEntry(const std::string& carName) {
    // Null means either that there is no catalogue or that the car isn't in it, and callers treat
    // both alike.
    return CarDynamicData::carDynamicData ? CarDynamicData::carDynamicData->FindCar(carName) : nullptr;
}

Template BuiltInModel(const std::string& carName) { return Resources::LoadTemplate("CarsPrefab/" + carName); }

// These values are static and outlive the level, so without this a new level would start with the
// last one's coins, fines and game-over reasons.
void ResetTallies() {
    using Tallies = QelGameConstants;
    Tallies::RoadsignsCoinsEarned = 0;
    Tallies::BluePrintsEarned = 0;
    Tallies::rewardedCoinsEarned = 0;
    Tallies::totallevelCoinsDeducted = 0;
    Tallies::reviveVideoWatched = 0;
    GamePlayManager::ForgetBrokenRules();
    Tallies::gameOverByPedestrian = false;
    Tallies::gameOverByTrains = false;
    Tallies::isDoubleFine = false;
}

void RecordWhatIsPlayed() {
    QelGameConstants::gameModePlayed = *QelGameConstants::gameMode;
    // Outside lessons, difficultyPlayed keeps its earlier value.
    if (const TarnhillLevel* lesson = TarnhillLevel::Selected(); lesson && IsLessonMode()) {
        QelGameConstants::difficultyPlayed = lesson->Difficulty;
    }
    QelGameConstants::LastPlayedLevelNo = QelGameConstants::CurrentLevelNumber();
}

void StartMusic() {
    const Vantrel::GameManager* root = Vantrel::GameManager::Instance();
    AudioSource* music = root ? root->BackGroundAudioSource.Get() : nullptr;
    if (!music) return;
    // With fewer than two tracks, the source plays the clip it already has.
    if (AudioManager::instance && AudioManager::instance->BGAudio.size() > 1) {
        music->clip = Random().Pick(AudioManager::instance->BGAudio);
    }
    // 0 makes the music plain 2D sound, equally loud wherever the listener is.
    music->spatialBlend = 0;
    music->Play();
}

}  // namespace

// First phase -----------------------------------------------------------------------------------------------------

void GamePlayManager::OnCreate() {
    gameManager = this;
    current = this;
    HearTheCar();
    QelWispcaching::HoldDuring(*this);
    gameOver = false;
    Time::SetTargetFrameRate(kFrameRate);
    ResetTallies();
    RecordWhatIsPlayed();
    StartMusic();
    // Must come before ResetHealth, which fills the health from the maxDamage read here.
    ApplyCatalogueRatings();
    ResetHealth();
    oldCoinsBalance = ScoreManager::GetCoinBalance();
    if (!isFreeMode()) PrepareRoute();
    if (GameConstants::constants) GameConstants::constants->currentScene = GameConstants::Scenes::LEVEL_SELECT;
    AttachRain();
    // The loan has to be made before OnStart, because SpawnPlayerCar takes its car from
    // CurrentCar.
    LendCar();

    Scenes::Load("Rules", LoadMode::Additive);
    if (isFreeMode()) Scenes::Load("StarSpawn", LoadMode::Additive);
    Scenes::Load("Peds", LoadMode::Additive);

    QelAdHelper::OnReward(VideoPurpose::Revive).Subscribe(this, [this] { Revive(); });
    // The settings switch the level's sound off while they cover it.
    QelAdHelper::OnVideoClosed().Subscribe(this, [this] {
        if (AudioSource* sound = Sibling<AudioSource>()) sound->SetEnabled(true);
    });
}

void GamePlayManager::ResetHealth() {
    // In Extreme mode the first counted crash uses up all the health, whatever the car's rating.
    currentDamage = *QelGameConstants::gameMode == GameMode::Extreme ? 1 : maxDamage;
}

void GamePlayManager::PrepareRoute() {
    // A route needs at least one spot; at() throws on an empty list.
    currentParkingspot = allParkings.at(0)->Owner();
    // The number equals the index in allParkings, which Parked relies on when it looks up a spot
    // by number.
    for (int number = 0; number < std::ssize(allParkings); ++number) allParkings[number]->myParkingNumber = number;
    totalNoOfRules = LevelTable::Row(QelGameConstants::gameMode, CurrentLevelNumber()).rules;
    if (ArrowCam) {
        _arrow = Instantiate(ArrowCam, &Owner());
        // A compass that is set already is kept. Otherwise the new arrow's own is taken, and the
        // scene is searched last.
        if (!tempCompass) tempCompass = _arrow->GetInChildren<Compass>(Search::All);
    }
    if (!tempCompass) tempCompass = Scenes::FindComponent<Compass>();
}

void GamePlayManager::LendCar() {
    const TarnhillLevel* lesson = TarnhillLevel::Selected();
    // A lesson that names a car the catalogue doesn't have leaves the player in their own.
    if (IsLessonMode() && lesson && CatalogueEntry(lesson->VehicleName)) LentCar::Lend(lesson->VehicleName);
}

void GamePlayManager::OnDestroy() {
    // Called for every level, as it does nothing without a loan.
    LentCar::GiveBack();
    // However the level is left, its pause must not outlast it.
    Time::SetScale(1);
}

// Second phase ----------------------------------------------------------------------------------------------------

void GamePlayManager::OnStart() {
    if (LevelPackManager* packages = LevelPackManager::Instance()) packages->Initialize();
    // Needed before SpawnPlayerCar, since PlaceCar takes the start pose from this container.
    carsContainer = AllCarsContainer::instance;
    LogStart();
    if (!multiParkingLevel) SpawnPlayerCar();
    if (SceneObject* traffic = Scenes::Find("TrafficCarsContainer")) traffic->MoveToScene(Scenes::Create("traffic"));

    Log::Debug("{} health", maxDamage);
    // Repeated because a built-in car is placed within SpawnPlayerCar and may have changed
    // maxDamage.
    ResetHealth();
    levelEnd = false;
    Time::SetScale(1);
    // Free mode has skipped PrepareRoute and so has no spot to aim at.
    if (!isFreeMode()) AimAt(0);
    gotHitwithAi = false;
    GameConstants::citydamage = 0;
    GameConstants::signaldemage = 0;
    map = Scenes::Find("Map");
    SetShown(map, false);
    CountPlay();
    QelGameConstants::currentStarCount = 0;
}

void GamePlayManager::LogStart() const {
    QelFirebaseHelper::LogLastPlayed("start_level");
    QelFirebaseHelper::LogParameters("start_level", {{"opening_coin_balance", ScoreManager::GetCoinBalance()},
                                                     {"opening_xp_balance", *Experience::xpLevelAnalytics},
                                                     {"avatar_name", *QelGameConstants::CurrentAvatar},
                                                     {"source", *QelGameConstants::levelFromSource}});
}

void GamePlayManager::CountPlay() {
    ++kPlayCount;
    ++*GameConstants::gameplayCount;
    ++QelGameConstants::GamePlayCounter;
    QelFirebaseHelper::LogFireBaseEvent("gameplay", "gplay_count", *QelGameConstants::GamePlayCounter, false);
    // The one-time flag is asked last, so that other levels and modes don't reach it and use it
    // up.
    if (IsLessonMode() && CurrentLevelNumber() == 1 && ClaimOneTimeFlag("FTUE_start_level_1")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_start_level_1", "tap", "tap", false);
    }
}

// The player's car ------------------------------------------------------------------------------------------------

void GamePlayManager::SpawnPlayerCar() {
    const std::string carName = QelGameConstants::CurrentCar;
    const _DynamicCarProperties* entry = CatalogueEntry(carName);
    LevelPackManager* packages = LevelPackManager::Instance();
    // The package way needs all of these: a catalogue entry marked as a package car, the package
    // manager and the car's file. If one is missing, the built-in way is taken.
    if (!entry || !entry->_IsAssetBundle || !packages || !LevelPackManager::HasPackFile(carName)) {
        return PlaceBuiltInCar();
    }
    // The subscriptions come before LoadBundle, so that an answer given during that call is heard
    // as well.
    CarReceiverEvents& arrival = LevelPackManager::ToLevel();
    arrival.InstantiateAssetBundleCar.Subscribe(this,
                                                [this](const Template& model) { InstantiateAssetBundleCar(model); });
    arrival.InstantiateAssetBundleCarDependency.Subscribe(
        this, [this](const CarModelRequest& request) { InstantiateAssetBundleCarDependency(request); });
    arrival.LoadFailed.Subscribe(this, [this](const std::string&) {
        // A failure reported once a car is there must not place a second one.
        if (!myCar) PlaceBuiltInCar();
    });
    QelGameConstants::isCacheingFromGarage = false;
    packages->LoadBundle(carName);
}

void GamePlayManager::PlaceBuiltInCar() {
    // The default car also stands in for a package car that can't be had.
    if (!CatalogueEntry(QelGameConstants::CurrentCar) || !BuiltInModel(QelGameConstants::CurrentCar)) {
        Log::Debug("Car Not found");
        // Changed before PlaceCar, which looks up the ratings by CurrentCar; otherwise the default
        // car would get those of the car it replaces.
        QelGameConstants::CurrentCar = QelGameConstants::DefaultCar;
    }
    PlaceCar(BuiltInModel(QelGameConstants::CurrentCar));
    InstantiateCharacter();
}

void GamePlayManager::InstantiateAssetBundleCarDependency(const CarModelRequest& request) {
    // Reached through the subscription in SpawnPlayerCar, which is made when the package manager
    // exists.
    StartRoutine(LevelPackManager::Instance()->LoadDependencyForInGame(request));
}

void GamePlayManager::InstantiateAssetBundleCar(const Template& carGO) {
    Log::Debug("IABC");
    PlaceCar(carGO);
    Log::Debug("IABC SetActive");
    InstantiateCharacter();
}

Routine GamePlayManager::DelayInstantiateAssetBundleCar(CarModelRequest request) {
    co_await Seconds(0.5f);
    PlaceCar(request.asset);
}

void GamePlayManager::PlaceCar(const Template& model) {
    Pose pose = carsContainer->allCars.at(0)->GetPose();
    // A slot at height 0 gives a start at 0.55.
    pose.position.y += kDropHeight;
    SceneObject& car = Instantiate(model, pose);
    car.SetActive(true);
    // Sets myCar, which both the ratings and the rain below need: without it the top speed would
    // not be applied and the rain would stay where it is.
    chagecarfortimetrial(car);
    ApplyCatalogueRatings();
    Log::Debug("Max damage {}", maxDamage);
    AttachRain();
}

void GamePlayManager::ApplyCatalogueRatings() {
    const _DynamicCarProperties* entry = CatalogueEntry(QelGameConstants::CurrentCar);
    if (!entry) return;
    // Changes the limit and leaves currentDamage alone; ResetHealth is what fills the health up.
    maxDamage = entry->_Health;
    if (myCar) myCar->maxSpeed = entry->_Speed;
}

void GamePlayManager::AttachRain() {
    // In OnCreate there may be no car yet, so PlaceCar calls this again for the new one.
    SceneObject* rain = isRaining && myCar ? Scenes::Find("Rain") : nullptr;
    if (rain) rain->SetParent(&myCar->Owner());
}

void GamePlayManager::InstantiateCharacter() {
    if (VehicleCharacterSettings::instance) VehicleCharacterSettings::instance->InstantiateCharacterInGame();
}

void GamePlayManager::chagecarfortimetrial(SceneObject& car) {
    // These three must change together, or speed checks and ratings would refer to different cars.
    // VehicleControl is required, while the other two may be null, which is why Parked tests
    // myCarRigidbody.
    myCar = car.Require<VehicleControl>();
    myCarRigidbody = car.Get<Rigidbody>();
    curCar = car.Get<Cars>();
}

void GamePlayManager::SwitchCar(int num) {
    // Needs tt to be set, and at() rejects a number outside its list of cars. The car left behind
    // isn't hidden here.
    SceneObject& car = *tt->cars.at(num);
    car.SetActive(true);
    car.SetLocalScale(Vec3{1});
    chagecarfortimetrial(car);
}

}  // namespace tarnhill
