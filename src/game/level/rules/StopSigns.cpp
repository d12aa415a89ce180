/*
 * Runs two kinds of stop and yield sign, each an approach zone paired with a line object. Slowing
 * down enough inside the zone sets carStopped and switches the line off; leaving the zone switches
 * it on again for the next approach. The first kind pays a reward or reports a miss at the exit,
 * while the strict kind punishes the car when it enters a line that is still on.
 */
#include "game/level/rules/StopSigns.h"

#include "game/level/GamePlayManager.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

namespace {

constexpr float kStrictStopSpeed = 1;
constexpr float kStrictYieldSpeed = 20;

template <class Sign>
void RearmLine(SceneObject* line) {
    if (!line) return;
    line->SetActive(true);
    if (Sign* sign = line->Get<Sign>()) sign->carStopped = false;
}

}  // namespace

void StopSign::OnStart() {
    if (myChild) myChild->SetParent(Owner().Parent());
}

void StopSign::OnCarEnter(Collider& body) {
    if (!isStopper) playerCar = CarOf(body);
}

void StopSign::OnCarStay(Collider&) {
    if (isStopper || !playerCar || playerCar->speed > (isYieldStopSign ? YieldSpeed : StopSpeed)) return;
    carStopped = true;
    if (myChild) myChild->SetActive(false);
    // This runs on every slow step, so the two flags that PayReward sets keep it from paying
    // again. The exit clears collidedWithWrongSide but leaves rewarded set.
    if (!rewarded && !collidedWithWrongSide) PayReward();
}

void StopSign::PayReward() {
    rewarded = collidedWithWrongSide = true;
    SceneObject* spent = isYieldStopSign ? &Owner() : Owner().Parent();
    if (spent) spent->SetActive(false);
    ReportReward((isYieldStopSign ? yieldMessage : stopSignMessage).FormatValue());
}

void StopSign::OnCarExit(Collider&) {
    if (isStopper) return;
    if (!carStopped) ReportBrokenRule(roadsignMessage.FormatValue());
    collidedWithWrongSide = carStopped = false;
    playerCar = nullptr;
    RearmLine<StopSign>(myChild);
}

void CorrectEntryForStop::OnCarEnter(Collider&) {
    // Blocks only the reward. Slowing down still sets carStopped, so the exit reports no missed
    // sign.
    if (myStop) myStop->collidedWithWrongSide = true;
}

void StopSign1::OnStart() {
    if (!isStopper) myChild = Owner().Child(0);
}

void StopSign1::OnCarEnter(Collider& body) {
    if (!isStopper) {
        playerCar = CarOf(body);
    } else if (!carStopped && InLevel()) {
        OnLineCrossed();
    }
}

void StopSign1::OnLineCrossed() {
    NoteIgnoredRule();
    if (instantGameOver) {
        GamePlayManager::gameManager->TakeAllHealth();
        GamePlayManager::gameManager->LoseTheGame();
    }
    CheckHealth();
    carStopped = true;
    // This lasts until the car leaves the outer zone, where RearmLine switches the line on again.
    if (disableAfterStop) Owner().SetActive(false);
}

void StopSign1::OnCarStay(Collider&) {
    // On the line itself playerCar stays null, as OnCarEnter stores it only for the outer zone, so
    // this returns at once there.
    if (!playerCar || playerCar->speed > (isYieldStopSign ? kStrictYieldSpeed : kStrictStopSpeed)) return;
    carStopped = true;
    if (myChild) myChild->SetActive(false);
}

void StopSign1::OnCarExit(Collider&) {
    if (isStopper) return;
    playerCar = nullptr;
    carStopped = false;
    RearmLine<StopSign1>(myChild);
}

}  // namespace tarnhill
