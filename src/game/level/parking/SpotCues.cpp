/*
 * Watches the player's car against a spot and reacts with instructor advice, a second judgement,
 * steering, a passenger, or a way out after a win; other parts place or shrink markers. The
 * components poll once a frame or physics step and keep their own small state, reading the spot's
 * `checks` and the car's speed. Advice goes through one helper and is dropped when there is no
 * HUD.
 */
#include "game/level/parking/SpotCues.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/LevelSupport.h"
#include "game/level/character/CharacterManager.h"
#include "game/level/character/CharacterTypes.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/PSCharacterAnimationSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/BayLines.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/SpotHelpers.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

void Advise(const char* key) {
    if (UIManager::ui) UIManager::ui->ShowNotificationPanel(Vantrel::GlobalLocalisation::FormatTextOrKey(key), true);
}

}  // namespace

void RecheckWhenStopped::OnFrame() {
    // A car that rolls in the wrong way round would otherwise stop in the bay and hear nothing at all, with no way to
    // learn what is wrong short of driving out and in again. Leaving clears the stop, so that a car that comes back
    // isn't judged, still moving, on a stop it made earlier.
    MainParker& spot = Owner().Require<MainParker>();
    if (spot.checks != MainParker::kCorners) {
        // Any count but four re-arms the question: a drop from 4 to 3 clears both flags, and a
        // later stop on all corners is judged afresh.
        asked = spot.noVelo = false;
    } else if (spot.noVelo && !std::exchange(asked, true)) {
        // `asked` is set by the test itself, and only once `noVelo` is true, so one stay on four
        // corners starts one routine however many frames it lasts.
        StartRoutine(spot.fullParked());
    }
}

void CoachIntoBay::OnFrame() {
    constexpr float kPatienceSeconds = 1;  // Longer than a change of direction takes.
    const MainParker& bay = Owner().Require<MainParker>();
    const VehicleControl* car = PlayerCar();
    const bool isPartlyIn = bay.Enabled() && bay.checks > 0 && bay.checks < MainParker::kCorners;
    if (!isPartlyIn || !car || car->myRigidbody->Speed() >= MainParker::kSlowSpeed || GamePlayManager::gameOver) {
        secondsAtRest = 0;
        return;
    }
    // The two tests around the sum let one frame through per stop. With frames of 0.3 seconds the
    // total runs 0.9, then 1.2 and the advice is due; the next frame returns here.
    if (secondsAtRest >= kPatienceSeconds) return;
    secondsAtRest += Time::Delta();
    if (secondsAtRest < kPatienceSeconds) return;

    const BayLines* lines = Owner().GetInChildren<BayLines>();
    const std::optional<Footprint> footprint = lines ? lines->FootprintOf(*car) : std::nullopt;
    if (!footprint) return;
    switch (lines->FaultOf(*footprint)) {
        case BayFault::FrontOut:
            return Advise("Hud.Bay.FrontOut");
        case BayFault::BackOut:
            return Advise("Hud.Bay.BackOut");
        case BayFault::LeftOut:
            return Advise("Hud.Bay.LeftOut");
        case BayFault::RightOut:
            return Advise("Hud.Bay.RightOut");
        case BayFault::Askew:
            return Advise("Hud.Bay.Askew");
    }
}

void CallBackAfterOvershoot::OnFrame() {
    const MainParker& gate = Owner().Require<MainParker>();
    const bool isInside = gate.checks > 0;
    // The exchange comes before the tests for an enabled gate and a car, so `wasInside` stays
    // current even while those fail.
    const bool hasLeft = std::exchange(wasInside, isInside) && !isInside;
    const VehicleControl* car = PlayerCar();
    if (!hasLeft || !gate.Enabled() || !car) return;
    // Positive z in the gate's own frame is the far end; a car that backs out where it came in has
    // z below zero and hears nothing.
    if (Owner().InverseTransformPoint(car->Owner().Position()).z > 0) Advise("Hud.Overshot");
}

void AutoParkSteering::OnPhysicsStep() {
    constexpr float kDegreesPerSecond = 50;
    constexpr float kLeastDepth = 1;  // Keeps the aim steady over the last metre.
    const VehicleControl* car = PlayerCar();
    if (!car || !Owner().Require<AutoParking>().isAllChecked) return;
    // Aiming twice as far across as is needed ends the curve in line with the bay.
    const Vec3 toMiddle = Owner().InverseTransformDirection(Owner().Position() - car->Owner().Position());
    // A car 4 short of the middle and 1 to the side aims along (4, 0, 2), about 27 degrees off the
    // bay's axis. The lower bound also keeps the aim from becoming a zero vector, which has no
    // direction to turn to.
    const Vec3 aim = Owner().TransformDirection({std::max(toMiddle.x, kLeastDepth), 0, 2 * toMiddle.z});
    car->myRigidbody->MoveRotation(
        RotateTowards(car->Owner().Rotation(), LookRotation(Normalized(aim)), kDegreesPerSecond * Time::Delta()));
}

void WaitingPassenger::OnFrame() {
    const VehicleCharacterSettings* car = VehicleCharacterSettings::instance;
    // Until the controls are shown the figure is busy with the opening.
    if (!car || !car->_characterManager || !UIManager::ui || !IsShown(UIManager::ui->onScreenUIPanel)) return;
    // Switching off first makes this a single attempt, whether or not a passenger is already
    // waiting.
    SetEnabled(false);
    if (car->_characterManager->isWaitingAtPark) return;
    GamePlayManager::gameManager->CheckParkingSpotType(Owner().Require<MainParker>().myParkingNumber);
}

void ExitAfterWin::OnFrame() {
    const GamePlayManager& level = *GamePlayManager::gameManager;
    if (level.CurrentGameState() != AllGameStates::OTHER || !QelGameConstants::Level_win_lose) return;
    if (!level.myCarRigidbody || level.myCarRigidbody->Speed() >= MainParker::kSlowSpeed) return;
    SetEnabled(false);
    // A reference, so the assignment further down replaces the manager's own entry.
    Ref<PSCharacterAnimationSettings>& exit = CharacterManager::instance->currentSettingsFromParking;
    if (exit && exit->parkType == ParkingType::EXIT) return;

    const SceneObject& car = level.myCarRigidbody->Owner();
    SceneObject& place = Owner().AddChild("Exit");
    place.SetPose({car.Position(), LookRotation(Flat(car.Right()))});
    exit = place.Add<PSCharacterAnimationSettings>();
    exit->parkType = ParkingType::EXIT;
    exit->Entry_Exit_side = VehicleSide::RIGHT;
    exit->mask = Layers::kGroundMask;
    VehicleCharacterSettings::instance->StartCharacterExitAnim();
}

void HideWhenLevelEnds::OnFrame() {
    if (GamePlayManager::gameOver) Owner().SetActive(false);
}

void ShrinkNearCamera::OnLateFrame() {
    constexpr float kGoneDistance = 2, kFullSizeDistance = 11;
    constexpr float kSmallest = 0.01f;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = Distance(camera->Owner().Position(), Owner().Position());
    // At distance 6.5, halfway between the two limits, the scale is 0.5; at 2 the curve gives 0
    // and the floor makes it 0.01.
    Owner().SetLocalScale(
        Vec3{std::max(SmoothStep(0, 1, InverseLerp(kGoneDistance, kFullSizeDistance, distance)), kSmallest)});
}

void HoverOverCar::OnLateFrame() {
    if (const VehicleControl* car = PlayerCar()) Owner().SetPosition(car->Owner().Position() + kUp * height);
}

void LeanTowardsViewer::OnLateFrame() {
    const Quat turn = Owner().Parent()->LocalRotation();
    // Combined with the parent's own rotation this gives turn * inverse(turn) * lean * turn = lean
    // * turn, so the tilt keeps one direction however far the parent has turned.
    Owner().SetLocalRotation(Inverse(turn) * Euler(-degrees, 0, 0) * turn);
}

}  // namespace tarnhill
