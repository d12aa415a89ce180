/*
 * Turns a car's speed inside a zone into a reported violation. Each step inside tests the speed;
 * the first breach latches damageReceived before OnViolation runs, so later steps of that pass
 * return early, and leaving clears the latch unless a subclass keeps it. The bridge works apart:
 * it only remembers speeding while the car is on it and judges at the exit.
 */
#include "game/level/rules/SpeedLimits.h"

#include "engine/core/Strings.h"
#include "game/Wording.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

void SpeedZone::OnStart() { car = PlayerCar(); }

void SpeedZone::OnCarStay(Collider&) {
    if (damageReceived || !KeepCaptured(car) || !IsBrokenAt(car->speed) || !InLevel()) return;
    damageReceived = true;
    OnViolation();
}

void SpeedZone::OnViolation() {
    ReportBrokenRule(Reason());
    NoteIgnoredRule();
    CheckHealth();
}

void SpeedZone::OnCarExit(Collider&) { damageReceived = false; }

void SpeedLimits::OnViolation() {
    if (InFreeDrive()) {
        CheckHealth();
    } else {
        SpeedZone::OnViolation();
    }
}

std::string MinSpeedLimit::Reason() const {
    return (slowTraffic ? SlowTrafficreason : isDontBlockRoad ? Blockreason : reason).FormatValue();
}

bool MinMaxSpeedLimit::IsBrokenAt(float speed) const {
    // Both ends of the band are allowed. With 30 to 80, readings of 15 and 40 pass as 30 and 80,
    // while 14 and 41 break the rule.
    return speed * kBandFactor < minSpeedLimit || speed * kBandFactor > maxSpeedLimit;
}

void MultipleSpeedLimit::OnViolation() {
    ReportBrokenRule(reason);
    NoteIgnoredRule();
}

std::string BridgeSpeedLimit::reason() const { return InCapitals(ReasonMessage.FormatValue()); }

void BridgeSpeedLimit::OnCarStay(Collider&) {
    const VehicleControl* car = PlayerCar();
    if (car && car->speed > speedLimit) isSpeedMaintained = false;
}

void BridgeSpeedLimit::OnCarExit(Collider&) {
    if (isSpeedMaintained) return;
    ReportBrokenRule(reason());
    NoteIgnoredRule();
}

}  // namespace tarnhill
