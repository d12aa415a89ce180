/*
 * Calls a component's `RunMethod` from the life-cycle callback that `Run` names; the derived
 * classes turn that into a choice of two objects or a one-time action.
 */
#include "framework/ui/state/RunOnState.h"

#include "framework/core/ObjectHelper.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

void RunOnState::OnCreate() {
    if (Run == RunType::OnCreate) RunMethod();
}

void RunOnState::OnEnable() {
    if (Run == RunType::OnActivate) RunMethod();
}

void RunOnState::OnStart() {
    if (Run == RunType::Periodically) StartRoutine(RunPeriodically());
    if (Run == RunType::OnFirstFrame) RunMethod();
}

void RunOnState::OnFrame() {
    if (Run == RunType::EveryFrame) RunMethod();
}

Routine RunOnState::RunPeriodically() {
    while (true) {
        RunMethod();
        // The wait follows the run, so the first comes at the start. A `RunFrequency` of 5 means a
        // gap of 5 seconds, not five runs a second.
        co_await Seconds(RunFrequency);
    }
}

void EnableDisableObject::RunMethod() {
    ObjectHelper::ShowEither(IsConditionMet(), ConditionMetObject, ConditionNotMetObject);
}

void RunOnce::RunMethod() {
    if (PreferencesFactory::CheckAndSetFlag(Key, EnableAfterKey)) RunOnceMethod();
}

}  // namespace tarnhill::Vantrel
