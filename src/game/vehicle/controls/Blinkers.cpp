/*
 * Switches one indicator side on or off, on the HUD button and on the player's car together. A tap
 * is logged even without a car, but then changes nothing else. `signalling` remembers which car
 * was switched on, so that a later call can switch that one off after the player has changed cars.
 */
#include "game/vehicle/controls/Blinkers.h"

#include "engine/core/Log.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kSecondsOn = 4;

}  // namespace

void Blinkers::StartBlinker() {
    const std::string button = myType == BlinkerType::Left ? "indicator_left" : "indicator_right";
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"button_name", button}, {"source", "ingame_screen"}});
    if (!PlayerCar()) return;
    Log::Debug("{}", PlayerCar()->Owner().name);

    const bool on = !myChild->ActiveSelf();
    Log::Debug("{}", on ? "Blinker On if" : "Blinker On else");
    myChild->SetActive(on);
    if (on) {
        // The other side stops first, because its `StopBlinker` also reaches the shared `Cars`
        // component and would undo the start made below.
        otherBlinker->StopBlinker();
        After(kSecondsOn, [this] { StopBlinker(); });
    }
    SwitchCarSide(on);
}

void Blinkers::StopBlinker() {
    myChild->SetActive(false);
    SwitchCarSide(false);
}

void Blinkers::SwitchCarSide(bool on) {
    // After a change of cars, the one left behind would go on flashing and ticking.
    VehicleControl* driven = PlayerCar();
    if (signalling && signalling.Get() != driven) Signal(*signalling, false);
    if (driven) Signal(*driven, on);
    signalling = on ? driven : nullptr;
}

void Blinkers::Signal(VehicleControl& vehicle, bool on) const {
    myType == BlinkerType::Left ? vehicle.StartLeftBlinker(on) : vehicle.StartRightBlinker(on);
    if (auto* car = vehicle.Sibling<Cars>()) on ? car->StartBlinker() : car->StopBlinker();
}

}  // namespace tarnhill
