/*
 * Builds the driver rig and takes its figures through waiting, getting in, getting out and being
 * reset. Sequences set animator bools after a delay; the figures' animator states then do the
 * moving and call back when the last one is in. Camera and HUD follow the same course:
 * `StartCharacterCamera` takes the controls away, and `StartCarCamera` leads through `ShowArrow`
 * to `ShowHUD`, which gives them back. The rig root is either a child of the car, placed in
 * car-local terms, or detached and waiting at a spot in world terms.
 */
#include "game/level/character/InGameCharacterSettings.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/character/PSCharacterAnimationSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/hud/UIManager.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

constexpr float kAnimatorStartDelay = 0.5f;
constexpr float kExitDelay = 0.2f;
constexpr float kCameraReturnDelay = 0.5f;
constexpr float kHudReturnDelay = 2;
constexpr float kFigureSpacing = 0.5f;
// Random removal starts at this index, so the first two entries stay.
constexpr std::size_t kFixedCharacters = 2;

// Needs the car to exist; `OnFrame` tests for it before calling.
VehicleCharacterSettings& Car() { return *VehicleCharacterSettings::instance; }

/// Releases the pedals and puts the gear lever in drive.
void LetGoOfTheCar() {
    VehicleControl* car = PlayerCar();
    if (!car) return;
    car->CarAccelBack(0);
    car->CarAccelForward(0);
    // `SwitchGear` is given no target gear, so it is called only when the lever isn't at 0
    // already.
    if (UIManager::ui && UIManager::ui->currentGear != 0) UIManager::ui->SwitchGear();
    car->reverseGearActive = false;
}

void ShowCompass(bool shown) {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (level && level->tempCompass) level->tempCompass->Owner().SetActive(shown);
}

}  // namespace

void CharacterToggleMesh::OnCreate() {
    // Collected once, so meshes added to the figure later aren't switched by `Toggle`.
    for (Renderer* mesh : Owner().GetAllInChildren<Renderer>(Search::All)) meshes.push_back(mesh);
}

void CharacterToggleMesh::Toggle(bool on) {
    for (Renderer* mesh : meshes) mesh->SetEnabled(on);
}

void InGameCharacterSettings::OnCreate() { InitialiseCharacter(); }

void InGameCharacterSettings::OnStart() {
    // The animators stay off until `EnableCharacters` turns them on 0.5 s later.
    EnableAnimators(false);
    SetStartEntryPositons();
    // In a scene without a `CharacterManager` the figures stay visible.
    if (CharacterManager::instance && !CharacterManager::instance->isCharacterVisibleatStart) ToggleMesh(false);
    StartRoutine(EnableCharacters());
}

void InGameCharacterSettings::OnFrame() {
    if (!isWaitingAtPark || !VehicleCharacterSettings::instance) return;
    const Vec3 door = Car().DoorWorldPos();
    for (Animator* character : Characters) {
        SceneObject& figure = character->Owner();
        // Looking at the door from the figure's own height keeps it upright.
        figure.LookAt({door.x, figure.Position().y, door.z});
    }
}

void InGameCharacterSettings::InitialiseCharacter() {
    Template avatar = Resources::LoadTemplate("Ingame/" + *QelGameConstants::CurrentAvatar);
    // With nobody to get in, the controls would never appear.
    if (!avatar) avatar = Resources::LoadTemplate(fmt::format("Ingame/{}", QelGameConstants::DefaultAvatar1));
    if (avatar) {
        SceneObject& figure = Instantiate(avatar, &Owner());
        figure.SetLocalPosition({});
        figure.SetLocalEulerAngles({0, 180, 0});
    }
    // Collected after the avatar is created, so that it is listed with the passengers. If neither
    // avatar could be loaded, the list holds just the figures already under the object.
    const std::vector<Animator*> animators = Owner().GetAllInChildren<Animator>();
    Characters.assign(animators.begin(), animators.end());
    if (!isRandomNoCharacters) return;
    for (std::size_t i = kFixedCharacters; i < Characters.size(); ++i) {
        if (Random().Range(0, 2) != 0) continue;
        Characters[i]->Owner().SetActive(false);
        Characters.erase(Characters.begin() + i);
    }
}

// Figures ---------------------------------------------------------------------------------------------------------

void InGameCharacterSettings::EnableAnimators(bool flag) {
    for (Animator* character : Characters) character->SetEnabled(flag);
}

void InGameCharacterSettings::ResetAnimators() {
    for (Animator* character : Characters) {
        if (!character->Owner().ActiveSelf()) continue;
        // Both bools are cleared, or a figure could start the next sequence with the last one's
        // request still set.
        character->SetBool("Enter", false);
        character->SetBool("GetOut", false);
        character->Reset();
    }
}

void InGameCharacterSettings::SetOnActiveCharacters(const char* parameter) {
    for (Animator* character : Characters) {
        if (character->Owner().ActiveSelf()) character->SetBool(parameter, true);
    }
}

void InGameCharacterSettings::ToggleMesh(bool show) {
    for (Animator* character : Characters) {
        if (auto* meshes = character->Sibling<CharacterToggleMesh>()) meshes->Toggle(show);
    }
    // Every call restamps the start time, whether it shows or hides the figures: at 12.7 s it
    // stores 12.
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->timeToStartGame = WholeSecondsSinceLoad();
}

// Throws when the rig has no figures.
Vec3 InGameCharacterSettings::GetCharacterPosition() const { return Characters.at(0)->Owner().Position(); }

// Places ----------------------------------------------------------------------------------------------------------

void InGameCharacterSettings::SetEntryPositionFromParking(Vec3 position) {
    _entryPositionFromParking = position;
    isWaitingAtPark = true;
    // Detached before the pose is set, so that the position is a world point and the rig doesn't
    // travel with the car. `SetStartEntryPositons` also recognises a waiting rig by its missing
    // parent.
    RigRoot().SetParent(nullptr);
    RigRoot().SetPose({position, {}});
    Owner().SetActive(true);
    ToggleMesh(true);
    ResetAnimators();
}

Vec3 InGameCharacterSettings::ExitPositonFromParking() const { return Car().DoorPos(); }

// Needs the car only when the rig root has a parent; a detached rig is left where it is.
void InGameCharacterSettings::SetStartEntryPositons() {
    // A rig that waits at a spot has no place on the car.
    if (RigRoot().Parent()) RigRoot().SetLocalPosition(Car().InitialPos());
}

// Needs the car and the settings of the spot last parked at. The rig root should hang on the car,
// since the door position is car-local.
void InGameCharacterSettings::SetParkingEndPositions() {
    PSCharacterAnimationSettings& spot = *CharacterManager::instance->currentSettingsFromParking;
    const Vec3 door = ExitPositonFromParking();
    // Also moves the spot's `CharCollider` to that point.
    const Vec3 exit = spot.EntryExitPos();
    RigRoot().SetLocalPosition(door);
    // Clears the object's own offset, so that the figures line up from the door.
    Owner().SetLocalPosition({});
    float offset = 0;
    for (Animator* character : Characters) {
        SceneObject& figure = character->Owner();
        // Figures stand in a row along the rig's local z: 0, 0.5, 1 and so on.
        figure.SetLocalPosition({0, 0, offset});
        const Vec3 position = figure.Position();
        // The target is the exit point mirrored through the figure, which therefore turns its back
        // to the exit. A first figure at x 1 with the exit at x 4 looks towards x -2. The height
        // works out as the figure's own, so it stays level.
        figure.LookAt(2.f * position - Vec3{exit.x + offset, position.y, exit.z + offset});
        if (const auto ground = Physics::Raycast({position, -kUp}, kInfinity, Layers::kGroundMask)) {
            // Only the height is taken from the ground hit, converted to the rig's frame because
            // it becomes a local position. Without ground the figure keeps the door's height.
            figure.SetLocalPosition({0, Owner().InverseTransformPoint(ground->point).y, offset});
        }
        offset += kFigureSpacing;
    }
    // Mirrors the rig to the other side of the car: a door at local x 0.9 becomes -0.9.
    if (spot.Entry_Exit_side == VehicleSide::LEFT) RigRoot().SetLocalPosition({-door.x, door.y, door.z});
}

void InGameCharacterSettings::ResetCharacter() {
    EnableAnimators(false);
    // Half a second later this turns the animators on again and, if the rig is on the car, puts it
    // back at the start of the walk.
    StartRoutine(EnableCharacters());
    Owner().SetLocalPosition({});
    Owner().SetLocalEulerAngles({0, -90, 0});
    ToggleMesh(false);
    ResetAnimators();
}

void InGameCharacterSettings::ResetCharacterDelayed(float duration) {
    After(duration, [this] { ResetCharacter(); });
}

// Sequences -------------------------------------------------------------------------------------------------------

Routine InGameCharacterSettings::EnableCharacters() {
    co_await Seconds(kAnimatorStartDelay);
    EnableAnimators(true);
    // Overrides a position given to a rig on the car during the wait.
    SetStartEntryPositons();
}

Routine InGameCharacterSettings::VehicleEnter(float delay) {
    // Makes `OnFrame` keep the figures turned to the door during the delay.
    isWaitingAtPark = true;
    co_await Seconds(delay);
    SetOnActiveCharacters("Enter");
    // Cleared once the walk is requested; otherwise `OnFrame` would go on overriding the rotation
    // that `CharacterFacesCar` sets.
    isWaitingAtPark = false;
}

Routine InGameCharacterSettings::VehicleExit() {
    co_await Seconds(kExitDelay);
    SetOnActiveCharacters("GetOut");
}

void InGameCharacterSettings::GettingIn() {
    isWaitingAtPark = false;
    RigRoot().SetLocalRotation({});
    // The camera returns after 0.5 s and the HUD 2 s later, so the player has the controls about
    // 2.5 s after the last figure is in.
    StartCarCamera(kCameraReturnDelay);
}

// Camera and HUD --------------------------------------------------------------------------------------------------

void InGameCharacterSettings::StartCharacterCamera() {
    // Releases the pedals as the controls go, so that one held at this moment doesn't keep driving
    // the car during the sequence.
    LetGoOfTheCar();
    if (UIManager::ui) UIManager::ui->HideOnScreenUI();
    ShowCompass(false);
    if (CarCameras* camera = CarCameras::instance) {
        camera->RefreshVehicle();
        camera->CharacterCam();
    }
}

void InGameCharacterSettings::StartCarCamera(float delay) {
    After(delay, [this] { ShowArrow(); });
}

void InGameCharacterSettings::ShowArrow() {
    // Repeated here because `StartCarCamera` can run without `StartCharacterCamera` before it, as
    // when a level opens with the driver inside.
    LetGoOfTheCar();
    if (CarCameras::instance) CarCameras::instance->CamReady();
    After(kHudReturnDelay, [this] { ShowHUD(); });
}

void InGameCharacterSettings::ShowHUD() {
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    // `StartCharacterCamera` hides the compass in every mode; in `Open_World` it isn't brought
    // back here.
    if (*QelGameConstants::gameMode != GameMode::Open_World) ShowCompass(true);
}

void InGameCharacterSettings::LevelEnd(float delay) {
    After(delay, [this] { CallGameOver(); });
}

void InGameCharacterSettings::CallGameOver() { Scenes::Load("InterimScreen"); }

}  // namespace tarnhill
