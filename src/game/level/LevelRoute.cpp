/*
 * Moves the player along the level's parking spots in order. Parked is the entry: it hands a
 * checkpoint to PassedCheckpoint and a proper stop to ParkedAtSpot, then looks whether the level
 * is won. A spot is done once its MainParker is disabled, and that flag alone decides whether the
 * route may advance and when it ends. AimAt shows the next spot and moves the marker there, while
 * StartDriverAction and CheckParkingSpotType let the driver get in or out.
 */
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/DebugDraw.h"
#include "game/level/GameData.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/SpawnPlaces.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/PSCharacterAnimationSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/relay/TimeTrail.h"
#include "game/vehicle/SwitchCar.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kAtRestSpeed = 0.2f;  ///< Metres a second.
constexpr float kMarkerHeight = 5;
constexpr float kEnterDelay = 0.2f;

void Announce(const std::string& message) {
    if (UIManager::ui && !message.empty()) UIManager::ui->ShowNotificationPanel(message, true);
}

/// Turns an exit spot so that its two sides are the car's left and right.
void AlignExitWithCar(PSCharacterAnimationSettings& exit, const SceneObject& car) {
    // CharacterManager::instance must exist here; StartDriverAction tests it before the call.
    SceneObject& spot = exit.Owner();
    // If the spot's right points along the car's forward, the product is -1 and the spot is turned
    // by half a circle. It is then 1, so a second call for the same pose changes nothing and can't
    // swap the sides back.
    if (Dot(-spot.Right(), car.Forward()) >= 0) return;
    spot.SetRotation(AngleAxis(180, kUp) * spot.Rotation());
    if (CharacterManager::instance->StartVehicleSide == VehicleSide::LEFT) {
        exit.Entry_Exit_side = exit.Entry_Exit_side == VehicleSide::LEFT ? VehicleSide::RIGHT : VehicleSide::LEFT;
    }
}

}  // namespace

void GamePlayManager::Parked(int parkingNumber, const std::string& message, bool isCheckpoint) {
    // Noted even when the player isn't driving, since LastParkedSpot reads it later.
    currentParkingNumber = parkingNumber;
    if (!IsDriving()) return;
    if (isCheckpoint) {
        PassedCheckpoint(parkingNumber, message);
    } else if (myCarRigidbody && myCarRigidbody->Speed() < kAtRestSpeed) {
        ParkedAtSpot(parkingNumber, message);
    }
    // Runs after the handlers above, because they disable the spot that was just reached.
    if (std::ranges::none_of(allParkings, [](const MainParker* spot) { return spot->Enabled(); })) WinTheGame();
}

void GamePlayManager::ParkedAtSpot(int number, const std::string& message) {
    MainParker& spot = *allParkings.at(number);
    // Spots count in order: spot 2 stays enabled until spot 1 is done, so driving into it early
    // can't finish it.
    if (number == 0 || IsDone(number - 1)) {
        spot.SetEnabled(false);
        if (UIManager::ui) UIManager::ui->ShowGoodText();
    }
    Announce(message);
    if (CanAdvanceFrom(number)) {
        // CanAdvanceFrom has checked that this index exists.
        MainParker& next = *allParkings[number + 1];
        AimAt(number + 1);
        RetargetCompass();
        // Raised before the call, so carchanging gets the number of successes with this one
        // included.
        if (isTimetrial && tt) tt->carchanging(++successCount);
        if (next.showReversePointer) {
            if (!next.refrence_for_compass) Log::Debug("No tranform object has been found for compass");
            _displayPointer(next.refrence_for_compass ? *next.refrence_for_compass : next.Owner());
        }
        spot.Owner().SetActive(false);
    }
    StartDriverAction(spot);
    CheckParkingSpotType(number + 1);
}

void GamePlayManager::PassedCheckpoint(int number, const std::string& message) {
    Log::Debug("isCheckpoint");
    MainParker& spot = *allParkings.at(number);
    RetargetCompass();
    if (number == 0 || IsDone(number - 1)) spot.SetEnabled(false);
    if (multiParkingLevel && switchCar) switchCar->Switch();
    Announce(message);
    if (CanAdvanceFrom(number)) {
        AimAt(number + 1);
        spot.Owner().SetActive(false);
    }
}

bool GamePlayManager::IsDone(int number) const { return !allParkings[number]->Enabled(); }

bool GamePlayManager::CanAdvanceFrom(int number) const {
    // With three spots, number 2 fails the first test, as 3 < 3 is false, so the last spot has no
    // successor. The bounds test must stay first, since IsDone indexes without a check. A next
    // spot that is already done isn't aimed at again.
    return number + 1 < std::ssize(allParkings) && IsDone(number) && !IsDone(number + 1);
}

void GamePlayManager::AimAt(int number) {
    // The index isn't checked here, so callers must pass a spot that exists.
    SceneObject& spot = allParkings[number]->Owner();
    if (arrow) arrow->SetPosition(spot.Position() + kUp * kMarkerHeight);
    spot.SetActive(true);
    currentParkingspot = spot;
}

void GamePlayManager::RetargetCompass() {
    if (!tempCompass) return;
    tempCompass->SetEnabled(false);
    tempCompass->SetEnabled(true);
}

void GamePlayManager::StartDriverAction(MainParker& spot) {
    if (!CharacterManager::instance) return;
    auto* settings = spot.Sibling<PSCharacterAnimationSettings>();
    // Set even when the spot has no settings, so that those of the previous spot don't linger.
    CharacterManager::instance->currentSettingsFromParking = settings;
    VehicleCharacterSettings* car = VehicleCharacterSettings::instance;
    if (!settings || !car) return;
    if (settings->parkType == ParkingType::EXIT) {
        // The spot must be aligned before the animation starts, as this may change the side the
        // driver leaves by.
        AlignExitWithCar(*settings, car->Owner());
        car->StartCharacterExitAnim();
    } else if (settings->parkType == ParkingType::ENTER) {
        car->StartCharacterParkingEntryAnim();
    }
}

void GamePlayManager::CheckParkingSpotType(int parkingNo) {
    // ParkedAtSpot passes number + 1, which after the last spot equals the size of the list.
    if (parkingNo >= std::ssize(allParkings) || !VehicleCharacterSettings::instance) return;
    auto* settings = allParkings[parkingNo]->Sibling<PSCharacterAnimationSettings>();
    InGameCharacterSettings* rig = VehicleCharacterSettings::instance->_characterManager;
    if (!settings || !rig) return;
    // Prepares for the spot ahead: before an exit the driver has to be in the car, and before an
    // entry the rig needs the place to get in from.
    if (settings->parkType == ParkingType::EXIT) {
        rig->StartRoutine(rig->VehicleEnter(kEnterDelay));
    } else if (settings->parkType == ParkingType::ENTER) {
        rig->SetEntryPositionFromParking(settings->EntryExitPos());
    }
}

void GamePlayManager::_displayPointer(SceneObject& obj) {
    Log::Debug("it came to display");
    const SceneObject* holder = myCar ? &myCar->Owner() : nullptr;
    // With manual selection, the chosen car in the container takes precedence over myCar.
    if (manualSelect && carsContainer) holder = carsContainer->allCars.at(carCounter);
    if (auto* pointer = holder ? holder->GetInChildren<DisplayPointer>() : nullptr) pointer->EnablePointer(obj);
}

void GamePlayManager::WinTheGame() {
    if (UIManager::ui) UIManager::ui->HideGoodText();
    Log::Debug("canWin");
    GameData::levelWon = true;
    levelEnd = true;
    // A level that is over has been paid for already.
    if (currentGameState != AllGameStates::OTHER) currentGameState = AllGameStates::GAMEWIN;
}

void GamePlayManager::DrawRoute() const {
    if (!ShowParkingPath || !DebugDraw::IsEnabled() || !carsContainer || carsContainer->allCars.empty()) return;
    constexpr float kRadius = 2;
    constexpr Color kStart{0, 1, 0}, kSpot{0, 0, 1}, kCheckpoint{1, 0, 0}, kLeg{1, 1, 0};
    Vec3 from = carsContainer->allCars[0]->Position();
    DebugDraw::Sphere(from, kRadius, kStart);
    // Each leg starts where the last one ended, and the first starts at car slot 0. That first leg
    // has the start's colour.
    for (const MainParker* spot : allParkings) {
        const Vec3 to = spot->Owner().Position();
        DebugDraw::Line(from, to, spot->myParkingNumber == 0 ? kStart : kLeg);
        DebugDraw::Sphere(to, kRadius, spot->_checkpoint ? kCheckpoint : kSpot);
        from = to;
    }
}

}  // namespace tarnhill
