/*
 * Holds the scene's driver settings and runs the opening of a level once the player's car exists.
 * The opening takes one of three ways: the driver walks to the car, already sits in it, or isn't
 * shown at all. Only the last two ask here for the car camera; the last also goes straight to the
 * check of parking spot 0.
 */
#include "game/level/character/CharacterManager.h"

#include "engine/core/Random.h"
#include "game/level/GamePlayManager.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {
constexpr float kCameraCutDelay = 0.3f;
constexpr float kSideViewSeconds = 2;
}  // namespace

void CharacterManager::OnCreate() { instance = this; }

void CharacterManager::OnStart() {
    // A driver who is seen walking to the car can't be in it yet, so the other flag gives way.
    if (isCharacterVisibleatStart) isCharacterAlreadyInside = false;
}

Sprite CharacterManager::GetCharacterSprite(CharacterFaceType face) const {
    const auto index = static_cast<std::size_t>(face);
    // With two pictures, `ANGRY` (2) falls back to picture 0. An empty list makes `at` throw.
    return CharacterSprites.at(index < CharacterSprites.size() ? index : 0);
}

Sprite CharacterManager::GetRandomCharacterSprite() const {
    return CharacterSprites.at(Random().Range(0, static_cast<int>(CharacterSprites.size())));
}

void CharacterManager::CheckForCharacterAnimation() { StartRoutine(Open()); }

Routine CharacterManager::Open() {
    // A downloaded car may still be loading.
    while (!VehicleCharacterSettings::instance) co_await NextFrame();
    VehicleCharacterSettings& car = *VehicleCharacterSettings::instance;
    // The cars that a scene brings along haven't been given a driver.
    if (!car._characterManager) car.InstantiateCharacterInGame();

    if (isCharacterVisibleatStart) {
        car.StartCharacterEntryAnim(true, kCameraCutDelay);
        co_return;
    }
    if (CarCameras::instance) CarCameras::instance->InitialCam();
    // The camera returns after 2 s, and the rig's `ShowArrow` adds another 2 s before the HUD, so
    // the controls appear about 4 s from here.
    car._characterManager->StartCarCamera(kSideViewSeconds);
    if (isCharacterAlreadyInside) {
        car.StartCharacterEntryAnim(false, kCameraCutDelay);
    } else {
        car._characterManager->ToggleMesh(false);
        GamePlayManager::gameManager->CheckParkingSpotType(0);
    }
}

}  // namespace tarnhill
