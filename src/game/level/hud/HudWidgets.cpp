/*
 * Small components that poll every frame: some pass held buttons on to UIManager, others copy the
 * state of the car, the HUD or the level into what is shown.
 */
#include "game/level/hud/HudWidgets.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

void SteeringButtons::OnFrame() {
    const float held = static_cast<float>(right->IsPressed()) - static_cast<float>(left->IsPressed());
    // Letting go, or holding both, drops the share to 0 at once. Otherwise it moves towards -1 or
    // 1: at a pace of 2, a frame of 0.02 seconds adds 0.04.
    share = held == 0 ? 0 : MoveTowards(share, held, pace() * Time::Delta());
    if (!UIManager::ui) return;
    // The level controller reads the value of the one pressed last; both store it.
    UIManager::ui->TurnRightButton(share * fullLock);
}

void HeldPedal::OnCreate() {
    Button& button = Owner().Require<Button>();
    button.onPress.Subscribe(this, [this] { Send(1); });
    button.onRelease.Subscribe(this, [this] { Send(0); });
}

void HeldPedal::OnFrame() {
    const Button& button = Owner().Require<Button>();
    // A button made non-interactable while held sends 0, so the pedal lets go although the finger
    // is still down.
    if (button.IsPressed()) Send(button.IsInteractable() ? 1 : 0);
}

void HeldPedal::Send(float value) const {
    if (!UIManager::ui) return;
    isBrake ? UIManager::ui->Brake(-value) : UIManager::ui->Accelerator(value);
}

void StartOfPlay::OnFrame() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (!level || !UIManager::ui || Time::Scale() == 0) return;
    // Switching itself off makes this a single start; until then it waits for the level, the HUD
    // and running time.
    SetEnabled(false);
    if (level->IsDriving() || level->CurrentGameState() == AllGameStates::WAITING) UIManager::ui->StartGame();
}

void FirstDriveSteps::OnFrame() {
    const UIManager& hud = *UIManager::ui;
    belt->SetActive(!hud.seatBeltOn);
    engine->SetActive(hud.seatBeltOn && !hud.engineStarted);
    drive->SetActive(hud.seatBeltOn && hud.engineStarted);
}

void SpeedNeedle::OnFrame() {
    const VehicleControl* car = PlayerCar();
    // With the defaults, speed 0 gives 120 degrees, 60 gives 0 and 120 gives -120.
    Owner().SetLocalEulerAngles({0, 0, sweep * (0.5f - InverseLerp(0, fullScale, car ? car->speed : 0))});
}

void KeyboardOnly::OnFrame() {
    for (SceneObject* child : Owner().Children()) child->SetActive(Input::HasKeyboard());
}

void FreeDriveTally::OnFrame() {
    const GamePlayManager* level = GamePlayManager::gameManager;
    if (!level) return;
    stars->text = std::to_string(level->starCollectedInFreeDrive);
    coins->text = std::to_string(level->totalFreeDriveCoinsEarned);
}

}  // namespace tarnhill
