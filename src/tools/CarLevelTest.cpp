/*
 * Tests the parking spots of a level in two ways, by keys and by the clock. Both measure how high
 * a spot lies and how far its volume reaches down, and pass the figures to `ReportHeights`. The
 * keyed test also sets the car on a spot and looks a second later whether the spot has been
 * switched off; its `counter` is shared by the keys, so L and 1 move through the same list. The
 * timed test checks a whole level, ends it, and opens the next from the end screen.
 */
#include "tools/CarLevelTest.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayManager.h"
#include "game/level/parking/MainParker.h"
#include "game/menus/older/GameOverHandler.h"
#include "game/state/SingleInstance.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/effects/SceneryEffects.h"
#include "tools/HarnessSteps.h"

namespace tarnhill {
namespace {

using Harness::SpotHeights;

constexpr float kSecondsPerLevel = 10;
constexpr float kHighestParkingMarker = 1.18f;

/// The wording of one harness's three lines about one spot.
struct Wording {
    std::string collider;
    std::string difference;
    std::string spot;
};

void ReportHeights(const Wording& words, bool isPlacedWell, float overreach) {
    const char* placing = isPlacedWell ? " is placed sufficiently high" : " is not placed high enough";
    Harness::WriteVerdict(isPlacedWell, words.collider + placing, words.spot);
    Log::Info("difference between {} : {}", words.difference, FloatToString(overreach));
    const char* size = overreach > 0 ? " is bigger" : " is smaller";
    Harness::WriteVerdict(overreach > 0, words.collider + size + " than distance from ground", words.spot);
}

std::vector<Ref<MainParker>> AllParkings() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    return level ? level->allParkings : std::vector<Ref<MainParker>>{};
}

void CheckSpot(const MainParker& spot, int number) {
    spot.Owner().SetActive(true);
    const SpotHeights heights = Harness::MeasureSpot(spot);
    ReportHeights({"--- Collider", "height and collider", std::to_string(number)}, heights.IsHighEnough(),
                  heights.reach - heights.Distance());
}

/// A bay is judged by the height of its marker, and a checkpoint by that of its volume.
void CheckSpotByKind(const MainParker& spot, int number) {
    spot.Owner().SetActive(true);
    const SpotHeights heights = Harness::MeasureSpot(spot);
    if (heights.ground) Log::Info("Checkpoint {} - distance: {}", number, FloatToString(*heights.ground));
    // A `TowardsCam` among the children is what makes a spot a bay; a marker at 1.1 passes and one
    // at 1.2 fails.
    if (const auto* parkObj = spot.Owner().GetInChildren<TowardsCam>()) {
        const std::optional<float> markerHeight = Harness::HeightAboveGround(parkObj->Owner().Position());
        // A bay with no ground under it must not pass on the strength of its distances being 0.
        const bool isPlacedWell = markerHeight && *markerHeight <= kHighestParkingMarker;
        ReportHeights(
            {"---AutoLevel Parking Collider", "Parking  Height and Collider", fmt::format("{} parking", number)},
            isPlacedWell, heights.reach - markerHeight.value_or(0));
    } else {
        ReportHeights({"---AutoLevel Checkpoint Collider", "Checkpoint Height and Collider",
                       fmt::format("{} checkpoint", number)},
                      heights.IsHighEnough(), heights.reach - heights.Distance());
    }
}

}  // namespace

void CarLevelTest::OnStart() { Harness::HideTraffic(); }

void CarLevelTest::OnFrame() {
    if (!playerCar) {
        const auto* car = Scenes::FindComponent<VehicleControl>();
        if (!car) return;
        playerCar = car->Owner();
    }
    if (Input::KeyDown(Key::Digit0)) Calibrate();
    if (Input::KeyDown(Key::Digit1)) CheckAllSpots();
    if (Input::KeyDown(Key::L)) CheckNextSpot();
}

void CarLevelTest::Calibrate() {
    counter = 0;
    HoldCar(true);
    const std::optional<float> height = Harness::HeightAboveGround(playerCar->Position());
    if (height) Log::Info("Found an object - distance: {}", FloatToString(*height));
    // `PlaceCar` adds this height back when it sets the car down, so 0 has to be pressed before 1
    // for it to be known.
    playerOffset = height.value_or(0);
    Harness::HideTraffic();
}

void CarLevelTest::CheckAllSpots() {
    const auto allParkings = AllParkings();
    // This switches every spot on, so one found off in `CheckPark` has been switched off since.
    for (int number = 0; number < std::ssize(allParkings); ++number) CheckSpot(*allParkings[number], number);
    if (counter < std::ssize(allParkings)) PlaceCar(*allParkings[counter]);
}

void CarLevelTest::CheckNextSpot() {
    const auto allParkings = AllParkings();
    if (counter >= std::ssize(allParkings)) return;
    HoldCar(true);
    CheckSpot(*allParkings[counter], counter);
    ++counter;
}

void CarLevelTest::PlaceCar(const MainParker& spot) {
    constexpr float kProbeLift = 0.5f;  // A spot lies right on the ground, where a ray may start just below it.
    HoldCar(true);
    const Vec3 probe = spot.Owner().Position() + kUp * kProbeLift;
    const std::optional<float> drop = Harness::HeightAboveGround(probe);
    const Component* corner = spot.Owner().GetInChildren<ParkCheck>();
    const Component* holder = spot.Owner().GetInChildren<PlayAnim>();
    if (const Component* target = holder ? holder : corner) {
        const Vec3 place = target->Owner().Position();
        // For a spot at height 2 on the ground, the probe starts at 2.5 and drops 0.5; with an
        // offset of 0.4 the car is set at 2.4. Without ground the height is 0.
        playerCar->SetPosition({place.x, drop ? probe.y - *drop + playerOffset : 0, place.z});
    }
    if (corner) playerCar->SetEulerAngles(corner->Owner().EulerAngles() + Vec3{0, 90, 0});
    After(1, [this] { CheckPark(); });
}

void CarLevelTest::CheckPark() {
    const auto allParkings = AllParkings();
    // The last two spots get no verdict, only a step of the counter: with five, 0 to 2 are judged.
    // The signed size keeps this false for a level of one spot or none.
    if (counter < std::ssize(allParkings) - 2) {
        const bool cleared = !allParkings[counter]->Owner().ActiveSelf();
        Harness::WriteVerdict(cleared, cleared ? "--- checkpoint is okay!" : "--- Something wrong with checkpoint",
                              std::to_string(counter));
    }
    ++counter;
    HoldCar(false);
}

void CarLevelTest::HoldCar(bool held) {
    if (!playerCar) return;
    auto& body = playerCar->Require<Rigidbody>();
    // A kinematic body isn't moved by gravity or collisions, so the car stays where `PlaceCar`
    // sets it until `CheckPark` lets go.
    body.isKinematic = held;
    body.Halt();
}

// CarLevelTestAuto ------------------------------------------------------------------------------------------------

void CarLevelTestAuto::OnCreate() { ClaimInstance(instance, *this); }

void CarLevelTestAuto::OnFrame() {
    if (instance != this) return;
    const float now = Time::Now();
    if (GamePlayManager::gameManager && now - resetTime > kSecondsPerLevel) {
        // Set before the work, so that a manager still there in the next frame doesn't end the
        // level twice.
        resetTime = now;
        Harness::HideTraffic();
        const auto allParkings = AllParkings();
        for (int number = 0; number < std::ssize(allParkings); ++number) CheckSpotByKind(*allParkings[number], number);
        Harness::EndLevel();
    }
    // This clock runs apart from the first and starts at 0, so the end screen after the first
    // check is left as soon as its handler exists; later requests are at least ten seconds apart.
    if (GameOverHandler::inst && now - resetTime2 > kSecondsPerLevel) {
        resetTime2 = now;
        GameOverHandler::inst->OpenNextLevel();
    }
}

}  // namespace tarnhill
