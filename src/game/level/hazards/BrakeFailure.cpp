#include "game/level/hazards/BrakeFailure.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

/// Set while a brake failure keeps the stored anti-lock setting off against the player's choice.
constexpr Setting<bool> absOwed{"ABSOffForBrakeFailure", false};

/// Below this the car stands, as the speedometer reads.
constexpr float kStandingSpeed = 1;

void SetBrakePedalLive(bool live) {
    Button* pedal = UIManager::ui ? UIManager::ui->brakeButton() : nullptr;
    if (!pedal || pedal->interactable == live) return;
    pedal->interactable = live;
    if (Image* picture = pedal->Sibling<Image>()) picture->raycastTarget = live;
}

}  // namespace

void BrakeFail_Trigger::OnCreate() { prevABS = QelGameConstants::ABSOn; }

void BrakeFail_Trigger::OnCarEnter(Collider&) {
    if (!PlayerCar()) return;
    Time::SetScale(SlowTimeScale);
    After(PopUpDelay, [this] { ShowBrakefailPopup(); });
    absOwed = prevABS;
    QelGameConstants::ABSOn = false;
}

void BrakeFail_Trigger::ShowBrakefailPopup() {
    _popup = RuleSteps::FreezeAndAsk(*this, "BrakeFailPopup", [this] { brakesGone = true; });
}

// The pedal brakes no more, but at rest it still puts the car in reverse, so that a car that has run into a barrier
// can back out and go on.
void BrakeFail_Trigger::OnFrame() {
    const VehicleControl* car = PlayerCar();
    if (brakesGone && car) SetBrakePedalLive(car->speed < kStandingSpeed || car->currentGear == 0);
}

void BrakeFail_Trigger::OnDestroy() {
    QelGameConstants::ABSOn = prevABS;
    absOwed = false;
}

void BrakeFail_Trigger::RestoreInterruptedAbs() {
    if (!absOwed) return;
    QelGameConstants::ABSOn = true;
    absOwed = false;
}

void BrakeFailEndZone::OnCarStay(Collider&) {
    const VehicleControl* car = PlayerCar();
    if (!car || isStopped || car->speed > StopSpeedThreshold) return;
    isStopped = true;
    GamePlayManager::gameManager->WinTheGame();
}

}  // namespace tarnhill
