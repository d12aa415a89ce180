/*
 * Drops each catalogue car onto the level's start and writes a verdict on it. `BeginPass` lists
 * the cars and starts a repeating timer; at each tick `StartTest` builds a car and schedules
 * `DestroyCar`, while `WatchCar` checks its speed every frame. After the last car `DestroyCar`
 * calls `EndPass`, which ends the level and starts the routine that opens the next one and begins
 * a new pass. `counter` goes up before a car is built, so the current car is `carNames[counter -
 * 1]`.
 */
#include "tools/CarFallTest.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayManager.h"
#include "game/level/SpawnPlaces.h"
#include "game/menus/older/GameOverHandler.h"
#include "game/state/SingleInstance.h"
#include "game/state/catalogue/CompleteCatalogue.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"
#include "tools/HarnessSteps.h"

namespace tarnhill {
namespace {

constexpr float kTimeScale = 6;
constexpr float kDropInterval = 5;
// Shorter than the drop interval, so that a car is gone half a second before the next one falls.
constexpr float kWatchSeconds = 4.5f;
constexpr float kPauseBetweenLevels = 2;
constexpr float kDropHeight = 0.55f;
// A car in free fall passes this after about a second, well inside the watch.
constexpr float kFastestSoundSpeed = 10;  ///< Metres a second; the drop itself reaches a third of it.

void ReportCar(bool okay, const std::string& name) {
    Harness::WriteVerdict(okay, okay ? "--- car is Okay!" : "--- car has problem", " " + name);
}

}  // namespace

void CarFallTest::OnCreate() { ClaimInstance(instance, *this); }

void CarFallTest::OnFrame() {
    if (instance != this) return;
    if (Input::KeyDown(Key::T)) BeginPass();
    WatchCar();
}

void CarFallTest::ListCars() {
    carNames.clear();
    if (IsCarCatalogueComplete()) {
        for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) carNames.push_back(car._CarName);
    }
    totalNumOfCars = static_cast<int>(carNames.size());
}

void CarFallTest::BeginPass() {
    // A second press of T restarts the pass; timers left running would drop cars twice as often
    // and remove new ones early.
    drops.Cancel();
    removal.Cancel();
    ListCars();
    if (!GamePlayManager::gameManager) return Log::Info("The fall test has no level to run in");
    if (carNames.empty()) return Log::Warning("The fall test needs the whole car catalogue");
    Harness::HideTraffic();
    Time::SetScale(kTimeScale);
    counter = 0;
    drops = Every(kDropInterval, kDropInterval, [this] { StartTest(); });
    if (const auto* ownCar = Scenes::FindComponent<VehicleControl>()) ownCar->Owner().Destroy();
}

void CarFallTest::StartTest() {
    if (!carsContainer) carsContainer = Scenes::FindComponent<AllCarsContainer>();
    if (!carsContainer) return drops.Cancel();
    // Scheduled before the car is built: if building throws, `DestroyCar` still runs, clears away
    // a half-prepared car and can end the pass on the last one.
    removal = After(kWatchSeconds, [this] { DestroyCar(); });
    loggedProblem = false;
    ++counter;
    Log::Info("counter {}", counter);
    Log::Info("totalNumOfCars {}", totalNumOfCars);
    try {
        DropCar();
    } catch (const std::exception& failure) {
        Log::Warning("{} can't be built: {}", carNames[counter - 1], failure.what());
        ReportCar(false, carNames[counter - 1]);
        loggedProblem = true;
    }
}

void CarFallTest::DropCar() {
    const std::string& name = carNames[counter - 1];
    const _DynamicCarProperties* entry = CarDynamicData::carDynamicData->FindCar(name);
    const char* folder = entry && entry->_IsAssetBundle ? "TestAssetBundleCars/" : "CarsPrefab/";
    Pose pose = carsContainer->allCars.at(0)->GetPose();
    pose.position.y += kDropHeight;
    temp = Instantiate(Resources::LoadTemplate(folder + name), pose, &carsContainer->Owner());
    temp->SetActive(true);

    GamePlayManager::gameManager->chagecarfortimetrial(*temp);
    temp->Require<Cars>().currentCamPos = Cars::allCamPos::normal;
    if (CarCameras::instance) CarCameras::instance->SetTarget(temp);
}

// Each car gets one verdict of its own, flagged per car. Remembering only the number of the last car with a problem
// would keep the first car's problem from ever being reported, and ending the pass as the last car drops would leave
// that car without any verdict: a broken car could pass unseen.
void CarFallTest::WatchCar() {
    // One reading above the limit settles the verdict, and `loggedProblem` keeps later frames from
    // repeating it.
    if (!temp || loggedProblem || temp->Require<Rigidbody>().Speed() <= kFastestSoundSpeed) return;
    ReportCar(false, carNames[counter - 1]);
    loggedProblem = true;
}

void CarFallTest::DestroyCar() {
    if (temp && !loggedProblem) ReportCar(true, carNames[counter - 1]);
    // `temp` is emptied first, so `WatchCar` doesn't measure a car that is being destroyed.
    if (SceneObject* car = std::exchange(temp, {})) car->Destroy();
    if (counter == totalNumOfCars) EndPass();
}

void CarFallTest::EndPass() {
    counter = 0;
    drops.Cancel();
    Harness::EndLevel();
    StartRoutine(LoadNextLevel());
}

Routine CarFallTest::LoadNextLevel() {
    co_await Seconds(kPauseBetweenLevels);
    // Without the older end screen the run stops here, and no further pass is begun.
    if (!GameOverHandler::inst) co_return;
    GameOverHandler::inst->OpenNextLevel();
    co_await Start_StartTest();
}

Routine CarFallTest::Start_StartTest() {
    // `BeginPass` gives up without a level manager, so the new scene gets two seconds to set one
    // up.
    co_await Seconds(kPauseBetweenLevels);
    BeginPass();
}

}  // namespace tarnhill
