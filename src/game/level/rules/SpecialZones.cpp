/*
 * Gives single places their own rules, such as a weight check, a bend that tips trucks, forbidden
 * ground and spoken hints. The volumes do not call each other; those that judge or speak do so
 * through `RuleSteps`, and delayed steps are left to `After`.
 */
#include "game/level/rules/SpecialZones.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GamePlayManager.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

namespace {

void EndLevelOnItsSide() {
    QelGameConstants::Level_win_lose = false;
    if (InLevel()) GamePlayManager::gameManager->LoseTheGame();
    Scenes::Load("GameOver");
}

}  // namespace

void WeightStation::ShowPopUp() {
    const VehicleControl* car = PlayerCar();
    if (!car) return;
    // The old flag is part of the new one: a truck that stays heavy enough gets the popup on the
    // first call, none on the second and one again on the third.
    isWeightCheckOk = car->myRigidbody->mass >= WeightLimit && !isWeightCheckOk;
    if (isWeightCheckOk) AskDriver(*this, "WeightStationPopup", [this] { OnWeightChekOK.Raise(); });
}

void TruckRollOver_Trigger::OnStart() { vCar = PlayerCar(); }

void TruckRollOver_Trigger::OnCarStay(Collider&) {
    constexpr float kOnItsSide = 0.85f;  // The side is within about 32 degrees of straight down.
    if (!KeepCaptured(vCar)) return;
    // With `direction()` at 1, half a second over the limit adds 0.5 up and 0.5 to the left.
    // Slowing down stops the growth but takes nothing back here.
    if (vCar->speed > allowedSpeedLimit) vCar->carSetting.shiftCentre += (kUp - kRight * direction()) * Time::Delta();
    const Vec3 rollingSide = -vCar->Owner().Right() * direction();
    // This runs on every step, so without the `IsPending` check each step on its side would
    // schedule another end.
    if (Dot(rollingSide, -kUp) > kOnItsSide && !delayedEnd.IsPending()) delayedEnd = After(1, EndLevelOnItsSide);
}

void RestrictedArea::OnCollisionEnter(const Collision& collision) {
    if (IsPlayerCar(collision.collider)) InstructorSays(Mood::Happy, "That Area Is Restricted.Sorry");
}

void RestrictedArea::OnCarEnter(Collider&) {
    // With `signalDodge` every entry is an offence; without it the area speaks once.
    if (signalDodge) {
        NoteDetectedOffence();
        CheckHealth();
        return;
    }
    if (msgDisplayed) return;
    msgDisplayed = true;
    for (SceneObject* related : relatedObj) {
        if (related) related->SetActive(false);
    }
    SetMessageSeconds(5);
    InstructorSays(Mood::Stern, msg);
}

void ColliderGeneric::OnStart() {
    // A school bus volume goes after its time or at the first car, whichever comes first; a bike
    // volume stays and warns on every entry.
    if (!isCycling) After(static_cast<float>(selfDestroyTime), [this] { DisableObj(); });
}

void ColliderGeneric::OnCarEnter(Collider&) {
    ReportWarning(isCycling ? "MAINTAIN DISTANCE FROM THE BIKE!" : "SCHOOL BUS STOP RULE NOT FOLLOWED!");
    if (!isCycling) DisableObj();
}

void BikeStopTrigger::SetRiding(bool riding) {
    if (myObject) myObject->SetEnabled(riding);
    if (myObjectAnime) myObjectAnime->SetEnabled(riding);
}

void NotificationCollider::OnCollisionEnter(const Collision& collision) {
    if (IsPlayerCar(collision.collider)) Speak();
}

void NotificationCollider::Speak() {
    // An empty message leaves the instructor silent and the mood as it was.
    if (const std::string words = message.FormatValue(); !words.empty()) InstructorSays(Mood::Happy, words);
}

void ObjectEnableTrigger::OnStart() {
    After(delay, [this] { ActionInvoke(); });
}

}  // namespace tarnhill
