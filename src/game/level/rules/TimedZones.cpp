/*
 * Times how long the car stays in a zone and warns when it overstays. Frames advance the timer
 * while startTimer is set, physics steps inside compare it with waitTime, and leaving resets both
 * the timer and the flags. The loading bay also shows the remaining time on a panel.
 */
#include "game/level/rules/TimedZones.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void TimedZone::OnFrame() {
    if (startTimer) timer += Time::Delta();
}

bool TimedZone::WarnIfOverdue() {
    if (timer <= waitTime || isTriggered) return false;
    isTriggered = true;
    RuleSteps::ReportWarning(reason);
    return true;
}

void TimedZone::OnCarExit(Collider&) {
    startTimer = isTriggered = false;
    timer = 0;
}

// Leaves isTriggered alone, so a car that lingers gets a second warning from WarnIfOverdue in the
// same visit.
void NoZoneTrigger::OnCarEnter(Collider&) { RuleSteps::ReportWarning(reason); }

void NoZoneTrigger::OnCarStay(Collider&) {
    startTimer = true;
    WarnIfOverdue();
}

void LoadingZone::OnStart() {
    waitTime = QelGameConstants::LoadingZoneDuration;
    if (Animator* anim = Sibling<Animator>()) anim->SetEnabled(false);
    ShowPanel(false);
}

void LoadingZone::StartTimer() {
    startTimer = true;
    ShowPanel(true);
}

void LoadingZone::OnCarStay(Collider&) {
    if (WarnIfOverdue()) {
        ShowPanel(false);
        return;
    }
    const float secondsLeft = waitTime - timer;
    if (timeRemaining) timeRemaining->text = std::to_string(static_cast<int>(secondsLeft));
    // Steps after the warning still get here with a negative remainder; the clamp holds the ring
    // at 0, and the panel is already hidden. With 10 seconds to wait and 4 gone, the text reads 6
    // and the ring is at 0.6.
    if (timeRingFill) timeRingFill->fillAmount = Clamp01(secondsLeft / waitTime);
}

void LoadingZone::OnCarExit(Collider& body) {
    TimedZone::OnCarExit(body);
    ShowPanel(false);
}

void LoadingZone::ShowPanel(bool shown) {
    if (TimerPanel) TimerPanel->SetActive(shown);
}

}  // namespace tarnhill
