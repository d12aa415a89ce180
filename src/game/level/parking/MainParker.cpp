/*
 * Decides when the player's car has parked in a spot or reached a checkpoint, and reports it to
 * the game manager. The ParkCheck volumes count the car's touches in the shared `checks`; the
 * touch that completes the count starts fullParked, which judges again every 0.1 seconds. For a
 * bay, CheckVelo runs beside it and sets `noVelo` once the car is slow, which JudgeBay waits for
 * before it reports. A volume directly under its MainParker can also judge the car by itself,
 * through SingleColliderPark.
 */
#include "game/level/parking/MainParker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/guidance/Pointers.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

constexpr float kRecheckSeconds = 0.1f;
constexpr float kRivalParkingSeconds = 1.8f;
constexpr float kReverseTolerance = 30;  ///< Degrees either side of the spot's right axis.
constexpr float kMarkerTurnRate = 500;
constexpr const char* kParkedHint = "reverse cam anim";
constexpr const char* kCheckpointHint = "pingpong2";

void Tell(const std::string& message) {
    if (UIManager::ui) UIManager::ui->ShowNotificationPanel(message, true);
}

}  // namespace

std::string MainParker::notificationText() const { return NotificationMessage.FormatValue(); }

void MainParker::OnCreate() {
    myCheckPoint = Owner().Find("CheckPoint");
    if (!_checkpoint || !myCheckPoint) return;
    if (auto* animator = myCheckPoint->Get<Animator>()) animator->SetEnabled(false);
}

void MainParker::OnStart() {
    gm = GamePlayManager::gameManager;
    if (!gm) Log::Error("Main Parker cannot find the Game Manager.");
}

void MainParker::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!_checkpoint || !myCheckPoint || !camera) return;
    const Quat towardsCamera = LookRotation(Flat(camera->Owner().Position() - Owner().Position()));
    myCheckPoint->SetRotation(Slerp(Owner().Rotation(), towardsCamera, kMarkerTurnRate * Time::Delta()));
}

Routine MainParker::fullParked() {
    // Both judges return true to be asked again and false to end the routine.
    const bool isGate = _checkpoint && !HasHeadingRule();
    while (isGate ? JudgeCheckpoint() : JudgeBay()) co_await Seconds(kRecheckSeconds);
}

bool MainParker::IsHeadingAllowed() const {
    const float heading = CarHeading();
    const auto between = [heading](float low, float high) { return heading > low && heading < high; };
    // Two ranges, because the allowed arc crosses north, where headings jump from 360 to 0. With
    // `maxAngle` 30 and `minAngle` 330, headings 10 and 350 pass and 180 fails. The first flag
    // that is set decides, and with none set every heading passes.
    if (CheckDirection) return between(0, maxAngle) || between(minAngle, 360);
    if (checkDirection2) return between(150, 210);
    return !checkDirection3 || between(100, 280);
}

bool MainParker::JudgeBay() {
    if (checks != kCorners) return false;
    if (!IsHeadingAllowed()) {
        if (noVelo && gm) {
            gm->notificationTime = notificationTimer;
            Tell("HEY! YOU NEED TO PARK IN REVERSE ONLY.");
        }
        // Ends the routine; ParkCheck starts it again once the car has left a corner and touched
        // it anew.
        return false;
    }
    if (noVelo) {
        QelGameConstants::SelectedInstructorMood = std::string("Happy");
        Report(false);
        if (!HasHeadingRule()) ShowCameraHint(kParkedHint);
        noVelo = false;
    }
    return true;
}

bool MainParker::JudgeCheckpoint() {
    if (checks != 1) return false;
    // An end spot needs the car to slow down, so it keeps asking; any other checkpoint counts at
    // whatever speed the car passes and is done at once.
    if (isEndSpot) {
        if (IsCarSlow()) {
            Log::Debug("touch down");
            Report(true);
        }
        return true;
    }
    if (tickMark) {
        tickMark->SetActive(true);
        if (auto* tick = tickMark->Get<TickmarkScript>()) tick->showTickMark();
    }
    ShowCameraHint(kCheckpointHint);
    Report(true);
    return false;
}

void MainParker::SingleColliderPark() {
    // DeltaAngle takes the short way round, so the sum may pass 360. For a spot turned to 350 the
    // axis is 440, that is 80: a car at 95 is 15 off and passes, one at 260 is 180 off and is
    // refused.
    if (reverseDirection && std::abs(DeltaAngle(Owner().EulerAngles().y + 90, CarHeading())) >= kReverseTolerance) {
        Tell("Hey! You need to park in reverse only.");
    } else if (IsCarSlow()) {
        Report(reverseDirection);
    }
    ShowCameraHint(kParkedHint);
}

void MainParker::AIwin() {
    if (gm && !GamePlayManager::levelEnd) gm->LoseTheGame();
}

void MainParker::Report(bool isCheckpoint) {
    if (!gm) return;
    // Set before Parked is called, so that the manager already has this spot's display time when
    // it gets the message.
    gm->notificationTime = notificationTimer;
    VehicleParked.Raise();
    gm->Parked(myParkingNumber, notificationText(), isCheckpoint);
}

void MainParker::ShowCameraHint(const char* state) {
    if (!cameraBtn) return;
    Log::Debug("forced back cam from here");
    // The exchange switches to the normal camera once per spot; later hints only play the
    // animation and leave the player's choice of camera alone.
    if (CarCameras::instance && !std::exchange(changedCam, true)) CarCameras::instance->NormalCam();
    auto* animator = cameraBtn->Get<Animator>();
    if (!animator) return;
    // Compares pointers, not letters, so callers must pass the constants themselves and not an
    // equal string.
    if (state == kParkedHint) animator->SetEnabled(true);
    animator->Play(state);
}

float MainParker::CarHeading() const {
    return gm && gm->myCarRigidbody ? gm->myCarRigidbody->Owner().EulerAngles().y : 0;
}

bool MainParker::IsCarSlow() const { return gm && gm->myCarRigidbody && gm->myCarRigidbody->Speed() < kSlowSpeed; }

// ParkCheck -------------------------------------------------------------------------------------------------------

void ParkCheck::OnCreate() { mp = Owner().GetInParent<MainParker>(); }

void ParkCheck::OnStart() { count = 0; }

void ParkCheck::OnTriggerEnter(Collider& other) {
    // Only the touch that brings the count to 1 starts the rival's timer, so further touches don't
    // start another.
    if (checkForAi && other.HasTag(Tags::kRivalCar) && ++*count == 1) StartRoutine(_AIWon());
    if (!other.HasTag(Tags::kCar)) return;
    ++mp->checks;
    // Tests for the exact count, so that only the completing touch starts the routines. Both end
    // by themselves when OnTriggerExit takes the count down again.
    if (mp->checks != (mp->_checkpoint ? 1 : MainParker::kCorners)) return;
    mp->StartRoutine(mp->fullParked());
    if (!mp->_checkpoint) StartRoutine(CheckVelo(other.AttachedBody()));
}

void ParkCheck::OnTriggerStay(Collider& other) {
    if (!other.HasTag(Tags::kCar) || mp->_checkpoint) return;
    if (auto* spot = Owner().Parent()->Get<MainParker>()) spot->SingleColliderPark();
}

void ParkCheck::OnTriggerExit(Collider& other) {
    if (other.HasTag(Tags::kCar)) --mp->checks;
}

Routine ParkCheck::CheckVelo(Ref<Rigidbody> body) {
    // The body is tested on every round, because the car may be gone after a wait.
    while (body && mp->checks == MainParker::kCorners) {
        if (body->Speed() < MainParker::kSlowSpeed) mp->noVelo = true;
        co_await Seconds(kRecheckSeconds);
    }
}

Routine ParkCheck::_AIWon() {
    co_await Seconds(kRivalParkingSeconds);
    // The player may finish during the 1.8 seconds; AIwin then sees `levelEnd` and does nothing.
    mp->AIwin();
}

}  // namespace tarnhill
