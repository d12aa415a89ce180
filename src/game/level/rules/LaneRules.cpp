/*
 * Watches where a car drives, turns or stands, and answers through `RuleSteps` with a remark, a
 * counted rule or a note in the tallies. The volumes work independently of each other, but the
 * double-fine flag is global and outlives the zone that set it.
 */
#include "game/level/rules/LaneRules.h"

#include "engine/physics/Collider.h"
#include "game/level/GamePlayManager.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

void UTurn::OnCarEnter(Collider&) {
    if (isCorrectSide || isWrongSide || !InLevel()) return;
    // Must come before the remarks, because it also sets how long the next one stays.
    NoteIgnoredRule();
    const int health = GamePlayManager::gameManager->CurrentDamage();
    if (health == 3 || GamePlayManager::gameManager->MaxDamage() == 4) InstructorSays(Mood::Happy, msg1);
    if (health == 2) InstructorSays(Mood::Happy, msg1);
    if (health == 1) InstructorSays(Mood::Stern, msg2);
    if (instantDeath) {
        LoseInstantly();
    } else {
        CheckHealth();
    }
}

void WrongSide::OnCarEnter(Collider& body) {
    // A rotation and its negation are the same turn; the one with a positive w has the sign of the heading.
    const Quat rotation = body.Owner().Rotation();
    // At a heading of 90 degrees y and w are both about 0.71, so the product is positive and the
    // car is warned. At 270 degrees y is 0.71 and w is -0.71, and the car passes.
    if (isMsgShowed || rotation.y * Sign(rotation.w) < 0) return;
    isMsgShowed = true;
    SetMessageSeconds(2);
    InstructorSays(Mood::Stern, msg);
}

void WrongSide::causeDamage() {
    if (InLevel()) GamePlayManager::gameManager->TakeDamage(1);
    CheckHealth();
}

void DoubleLine::OnCarEnter(Collider&) {
    if (damageDone) return;
    NoteIgnoredRule();
    RedrawHealth();
    // In free drive the line stays armed and notes every crossing.
    if (InFreeDrive()) return;
    damageDone = true;
    Owner().SetActive(false);
}

void HOVL::ReadOccupancy() {
    const Cars* car = InLevel() ? GamePlayManager::gameManager->curCar.Get() : nullptr;
    if (car) isPassengerMoreThanOne = car->isHeavyVehicle;
}

void HOVL::OnCarEnter(Collider&) {
    ReadOccupancy();  // A car from a package arrives after the level has started.
    if (isPassengerMoreThanOne || !InLevel()) return;
    ReportBrokenRule(reason.FormatValue());
    NoteIgnoredRule();
}

void NoParkingLane::OnStart() { vCar = PlayerCar(); }

void NoParkingLane::OnCarStay(Collider& body) {
    constexpr float kStandingSpeed = 1;
    if (KeepCaptured(vCar) && vCar->speed <= kStandingSpeed) OnStanding(body);
}

void NoParkingLane::OnStanding(Collider&) { ReportBrokenRule(reason); }

// Set again on every step, so that leaving one zone while still inside another clears the flag
// only until the next step.
void DoubleFineZone::OnCarStay(Collider&) { QelGameConstants::isDoubleFine = true; }

void DoubleFineZone::OnCarExit(Collider&) { QelGameConstants::isDoubleFine = false; }

// Without this, a zone destroyed around the car could leave the flag set for the next level.
void DoubleFineZone::OnDestroy() { QelGameConstants::isDoubleFine = false; }

}  // namespace tarnhill
