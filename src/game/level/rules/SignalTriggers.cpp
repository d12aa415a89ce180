/*
 * Catches red-light runners in two ways. `TrafficSignalTrigger` looks at the light's state as the
 * line is crossed, while `TrafficDetector` needs two entries in order: the detect volume sets
 * `isRed` on the main detector, which then reports.
 */
#include "game/level/rules/SignalTriggers.h"

#include "game/level/rules/RuleSteps.h"

namespace tarnhill {

using namespace RuleSteps;

void TrafficSignalTrigger::OnCarEnter(Collider& body) {
    // A car that crosses against the right axis is neither paid nor reported.
    if (!CarOf(body) || !isCarEnteringFromRightSide()) return;
    if (_signalType == SignalLight::YELLOW || _signalType == SignalLight::GREEN) {
        ReportReward(SignalMessage.FormatValue(), Tariff::TrafficSignals);
        return;
    }
    ReportBrokenRule(SignalMessage.FormatValue(), Tariff::TrafficSignals);
    RedSignalBroke.Raise();
}

void TrafficDetector::OnCarEnter(Collider&) {
    if (detect) {
        TrafficDetector* main = detector ? detector->GetInParent<TrafficDetector>() : nullptr;
        if (main) main->isRed = true;
    } else if (isRed) {
        ReportBrokenRule(reason, Tariff::TrafficSignals);
        NoteDetectedOffence();
    }
}

}  // namespace tarnhill
