/*
 * Decides whether a car may enter a stretch of ground and, if not, which rule it has broken. A
 * guard volume or a `TurnRestriction` sets its flag first, `OneWay` reads it on entry, `Violation`
 * reports and checks the health, and `Report` picks the words.
 */
#include "game/level/rules/OneWay.h"

#include "game/level/GamePlayManager.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/GameConstants.h"
#include "game/vehicle/CustomPlayerController.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

void TurnRestriction::OnCarEnter(Collider&) {
    isActive = true;
    if (oneWay) oneWay->SetActive(true);
}

void TurnRestriction::OnCarExit(Collider&) {
    // The exit area carries a `TurnRestriction` of its own, so it is the parent's flag that has to
    // be cleared.
    if (isExitArea) Owner().Parent()->Require<TurnRestriction>().isActive = false;
}

void OneWay::OnCarEnter(Collider& body) {
    if (isTrigger) SetGuarded(true);
    if (isTriggered || isTrigger || rewarded || !InLevel()) return;
    if (!isTurnRestriction) rewarded = true;
    GamePlayManager::gameManager->NoteIgnoredRule();
    if (!isTurnRestriction || (myTurnDetector && myTurnDetector->isActive)) Violation();
    *GameConstants::signaldemage += 1;
    VehicleControl* car = CarOf(body);
    if (auto* crashDamage = car ? car->Sibling<CustomPlayerController>() : nullptr) crashDamage->noDamage = true;
}

// Leaving either volume ends the permission, so the guard has to overlap the ground: a car that
// left the guard first would be reported on entry.
void OneWay::OnCarExit(Collider&) { SetGuarded(false); }

void OneWay::SetGuarded(bool guarded) {
    OneWay& main = isTrigger ? Owner().Parent()->Require<OneWay>() : *this;
    main.isTriggered = guarded;
}

void OneWay::Violation() {
    SetMessageSeconds(5);
    if (!InFreeDrive()) Report();
    if (instantGameOver) {
        LoseInstantly();
    } else {
        CheckHealth();
    }
}

void OneWay::Report() {
    if (const std::string reason = LaneReason(); !reason.empty()) {
        ReportBrokenRule(reason);
    } else if (!isStopSign) {
        ReportBrokenRule(bikeLaneMessage.FormatValue());
    } else {
        ReportBrokenRule(isTrafficSignal ? "Signal not followed!" : roadsignMessage.FormatValue());
        // Goes before the event, so that listeners find the parent already inactive.
        if (SceneObject* sign = Owner().Parent()) sign->SetActive(false);
        if (isTrafficSignal) OnBreakingSignal.Raise();
    }
}

std::string OneWay::LaneReason() const {
    // The first flag that is set wins: with `isTurnRestriction` and `isNoUTurn` both set, the turn
    // restriction is named. A track rule gives a reason too, so `Report` then leaves the parent
    // on.
    if (isCentralLane) return "Central lane restrictions not followed!";
    if (isTurnRestriction) return "Turn restrictions not followed!";
    if (isDoNotPass) return overtakeMessage.FormatValue();
    if (isNoUTurn) return "U-Turn not allowed here!";
    if (isTurnOnlyLane) return "Turn only lane not followed!";
    if (isCenterOnlyLane) return "Center Lane only!";
    if (keepRight) return "Keep right not followed!";
    if (isStopSign && isNoLeftTurnAcrossTracks) return "No Left Turn Across Tracks!";
    if (isStopSign && isDontDriveonTracks) return "Don't Drive on Tracks!";
    return {};
}

}  // namespace tarnhill
