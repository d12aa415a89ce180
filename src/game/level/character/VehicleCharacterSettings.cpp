/*
 * Places the driver figure beside the car and runs its way in and out. Positions are worked out in
 * car space and mirrored to the start side that CharacterManager holds. InstantiateCharacterInGame
 * makes the figure and finds its InGameCharacterSettings, which the sequences then drive; it has
 * to exist before either entry sequence starts, while the exit sequence makes it when needed.
 * CheckAfterAnim closes a sequence, either ending the level or giving the car back.
 */
#include "game/level/character/VehicleCharacterSettings.h"

#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/PSCharacterAnimationSettings.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

constexpr float kPickUpDelay = 0.2f;
constexpr float kPauseAfterAnimation = 0.5f;

/// 1 when the driver uses the right-hand door, else -1.
float DoorSide() {
    const CharacterManager* manager = CharacterManager::instance;
    return manager && manager->StartVehicleSide == VehicleSide::RIGHT ? 1.f : -1.f;
}

// Needs a CharacterManager. A win isn't enough: the spot must be an exit and the game over.
bool HasLeftAtTheFinish() {
    const PSCharacterAnimationSettings* spot = CharacterManager::instance->currentSettingsFromParking;
    // `Level_win_lose` alone may still tell of the level before.
    return spot && spot->parkType == ParkingType::EXIT && QelGameConstants::Level_win_lose && GamePlayManager::gameOver;
}

}  // namespace

void VehicleCharacterSettings::OnCreate() {
    instance = this;
    TakeBounds();
}

void VehicleCharacterSettings::OnStart() { TakeBounds(); }

void VehicleCharacterSettings::TakeBounds() {
    // Without a car or a body the earlier bounds stay as they are.
    if (const Cars* car = Sibling<Cars>(); car && car->body) vehicleBound = car->body->WorldBounds();
}

Vec3 VehicleCharacterSettings::InitialPos() const {
    Vec3 position = initialPos;
    // When the ray meets no ground, the height set in `initialPos` is kept.
    if (const auto ground =
            Physics::Raycast({Owner().TransformPoint(initialPos), -kUp}, kInfinity, Layers::kGroundMask)) {
        position.y = Owner().InverseTransformPoint(ground->point).y;
    }
    position.x *= DoorSide();
    return position;
}

// Steps from the start towards the centre line on either side. With `initialPos.x` 3 and
// `distanceToDoor` 1, the right gives 3 - 1 = 2 and the left -3 + 1 = -2.
Vec3 VehicleCharacterSettings::DoorPos() const { return InitialPos() - kRight * (DoorSide() * distanceToDoor); }

Vec3 VehicleCharacterSettings::DoorWorldPos() const { return Owner().TransformPoint(DoorPos()); }

float VehicleCharacterSettings::VehicleAspect() const {
    const Vec3 size = vehicleBound.Size();
    // A height of 0 gives 0 instead of a division by zero; a body 4.5 long and 1.5 high gives 3.
    return size.y > 0 ? size.z / size.y : 0;
}

void VehicleCharacterSettings::InstantiateCharacterInGame() {
    if (!CharacterManager::instance) return;
    Character_InGame = Instantiate(CharacterManager::instance->InGameCharacter, &Owner());
    _characterManager = Character_InGame->GetInChildren<InGameCharacterSettings>(Search::All);
}

void VehicleCharacterSettings::StartCharacterEntryAnim(bool iscamera, float delayAnim) {
    InGameCharacterSettings& rig = *_characterManager;
    rig.Owner().SetActive(true);
    rig.ToggleMesh(CharacterManager::instance->isCharacterVisibleatStart);
    rig.SetStartEntryPositons();
    // A `delayAnim` of 1.5 starts the character camera after 1.5 seconds and passes 3 to
    // VehicleEnter.
    if (iscamera) rig.After(delayAnim, [&rig] { rig.StartCharacterCamera(); });
    rig.StartRoutine(rig.VehicleEnter(2 * delayAnim));
}

void VehicleCharacterSettings::StartCharacterParkingEntryAnim() {
    Character_InGame->SetParent(&Owner());
    _characterManager->StartCharacterCamera();
    _characterManager->StartRoutine(_characterManager->VehicleEnter(kPickUpDelay));
}

void VehicleCharacterSettings::StartCharacterExitAnim() {
    if (!_characterManager) InstantiateCharacterInGame();
    InGameCharacterSettings& rig = *_characterManager;
    rig.Owner().SetActive(true);
    Character_InGame->SetParent(&Owner());
    rig.SetParkingEndPositions();
    rig.StartCharacterCamera();
    rig.StartRoutine(rig.VehicleExit());
}

void VehicleCharacterSettings::CheckAfterAnim() {
    // Every figure of the rig calls this; the last call decides.
    afterAnimation.Cancel();
    // The outcome is judged when the timer fires, not when it is set. Calls at 0 and 0.3 seconds
    // lead to one decision, at 0.8.
    afterAnimation = After(kPauseAfterAnimation, [this] {
        if (HasLeftAtTheFinish()) return _characterManager->CallGameOver();
        _characterManager->StartCarCamera(1);
        _characterManager->ResetCharacter();
    });
}

}  // namespace tarnhill
