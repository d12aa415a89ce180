/*
 * Turns requests for a view into a stored view number, flags on the camera and the viewed car, and
 * a heading. `SetCamPos` applies the number in `GameConstants::camCounter`, `BackCam` advances it,
 * and `NormalCam` and `CharacterCam` overwrite it. `ShowView` translates it into the car's
 * `currentCamPos`, and `OnCamPosSet` is raised once the view is in place. The opening runs on
 * timers, from `StartCam` or `StartFreeCam` through `CamReady` to `LoadingHUD_button`.
 */
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "game/state/GameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/camera/CarCameras.h"

namespace tarnhill {
namespace {

/// The values of the stored `GameConstants::camCounter`. A car without a dashboard stores `kDashboard` for its bonnet.
enum View { kChase, kDashboard, kBonnet, kParking, kChaseFromTheSide };

constexpr float kFromBehind = 0, kFromTheFront = 180;

int ViewAfterParking() {
    if (GameConstants::camCounter == kParking) GameConstants::camCounter = kChase;
    Log::Debug("working here {}{}", std::string(63, '='), *GameConstants::camCounter);
    return GameConstants::camCounter;
}

bool IsOpenRoadMode() {
    using enum GameConstants::Modes;
    const GameConstants* settings = GameConstants::constants;
    return settings &&
           (settings->currentMode == City_test || settings->currentMode == Snow || settings->currentMode == Rain);
}

}  // namespace

void CarCameras::StartCam() {
    After(1, [this] { CamReady(); });
    Scenes::Load("HUD", LoadMode::Additive);
    ControlsShown->Raise(false);
}

void CarCameras::StartFreeCam() {
    // With the further second in `CamReady`, the controls appear three seconds after this call,
    // against two after `StartCam`.
    After(2, [this] { CamReady(); });
}

void CarCameras::CamReady() {
    isCamReady = true;
    yawAngle = kFromBehind;
    After(1, [this] { LoadingHUD_button(); });
}

void CarCameras::LoadingHUD_button() { ControlsShown->Raise(true); }

void CarCameras::ShowView(Cars& shownCar, int view) {
    if (view < kChase || view > kChaseFromTheSide) return;
    using enum Cars::allCamPos;
    shownCar.currentCamPos = view == kDashboard ? interior : view == kBonnet ? bonet : normal;
    overrideCam = view == kDashboard;
    // The bonnet keeps the earlier value, so `ChooseHeading` still finds true when a car without a
    // dashboard goes from chase to bonnet.
    if (view != kBonnet) isBackCam = view == kChase || view == kParking;
}

void CarCameras::SetCamPos() {
    Cars* shownCar = ViewedCar();
    if (!shownCar) return;
    if (car()) ShowView(*shownCar, GameConstants::camCounter);
    shownCar->OnCamPosSet.Raise();
}

void CarCameras::BackCam() {
    isForcedBackCam = false;
    if (mycamera == Cameras::Interior) mycamera = Cameras::SmoothLookAt;
    Log::Debug("working here {} {}", std::string(68, '+'), *GameConstants::camCounter);
    Cars* shownCar = ViewedCar();
    if (!shownCar) return;
    if (shownCar->interiorPoint) {
        CycleWithDashboard(*shownCar);
    } else {
        CycleWithoutDashboard(*shownCar);
    }
    ChooseHeading(*shownCar);
    shownCar->OnCamPosSet.Raise();
}

void CarCameras::CycleWithoutDashboard(Cars& shownCar) {
    Log::Debug("shoudl show side view from here {}", *GameConstants::camCounter);
    const int view = ViewAfterParking();
    if (view != kChase && view != kDashboard) return;
    // Two presses make a cycle: a stored 0 shows the bonnet and stores 1, then a stored 1 shows
    // the chase view and stores 0. The stored number is therefore not always the one given to
    // `ShowView`.
    ShowView(shownCar, view == kChase ? kBonnet : kChase);
    GameConstants::camCounter = view == kChase ? kDashboard : kChase;
}

void CarCameras::CycleWithDashboard(Cars& shownCar) {
    if (std::exchange(saveFrontCamPos, false)) {
        if (GameConstants::camCounter <= kBonnet) ShowView(shownCar, GameConstants::camCounter);
        return;
    }
    const int view = ViewAfterParking();
    if (view < kChase || view > kBonnet) return;
    GameConstants::camCounter = view == kBonnet ? kChase : view + 1;
    ShowView(shownCar, GameConstants::camCounter);
}

void CarCameras::ChooseHeading(const Cars& shownCar) {
    if (isBackCam) {
        yawAngle = kFromBehind;
        return;
    }
    if (shownCar.interior) {
        yawAngle = stopCameraUpdate ? kFromTheFront : kFromBehind;
        Log::Debug("stop camera update");
    }
    if (stopCameraUpdate) {
        StartRoutine(LerpDistance(0.67f, IsOpenRoadMode() ? 7 : 5));
        height = 1.8f;
        pitchAngle = -0.5f;
    }
}

void CarCameras::NormalCam() {
    saveFrontCamPos = true;
    GameConstants::camCounter = kParking;
    SetCamPos();
    overrideCam = false;
    // `std::exchange` returns the old flag while flipping it: the first call after `BackCam` gets
    // false and looks from 180, the next gets true and looks from 0. `SetCamPos` must run before
    // this, because `ShowView` sets `isBackCam` to true for `kParking`.
    isBackCam = std::exchange(isForcedBackCam, !isForcedBackCam);
    Log::Debug("cam state {}", *GameConstants::camCounter);
    yawAngle = isBackCam ? kFromBehind : kFromTheFront;
}

void CarCameras::InitialCam() {
    isCharacterCam = false;
    isBackCam = false;
    if (!carTypeData) LoadCarTypeData("CAR");
    yawAngle = carTypeData->_yawAngle_side_initial;
}

void CarCameras::CharacterCam() {
    // Saved before the next line overwrites it, or the driver's chosen view would be lost.
    GameConstants::tempCamCounter = *GameConstants::camCounter;
    GameConstants::camCounter = kChase;
    SetCamPos();
    isCharacterCam = true;
}

}  // namespace tarnhill
