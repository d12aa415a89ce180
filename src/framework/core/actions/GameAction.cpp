/*
 * Prepares lists of actions for a component and runs them, at once or after a delay.
 * `InitialiseGameActions` has to come before `ExecuteGameActions`, because delays, targets and
 * warnings go through the owner that it sets. `RunGameActions` keeps to that order through
 * `EnsureInitialised`.
 */
#include "framework/core/actions/GameAction.h"

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace tarnhill::Vantrel {

namespace {

constexpr const char* kNoTarget = "No Target is specified";

/// Each run carries its own context, because delayed runs of one action can overlap.
Routine RunAfterDelay(std::shared_ptr<GameAction> action, bool isStart,
                      GameAction::GameActionInvocationContext context) {
    co_await Seconds(action->Delay);
    // Set after the wait, since another run may have changed the shared field meanwhile. The
    // `shared_ptr` parameter keeps the action alive until then.
    action->InvocationContext = context;
    action->Execute(isStart);
}

}  // namespace

void GameAction::Warn(std::string_view problem, const SceneObject* object) const {
    Log::Warning("{} for the action {} on {}", problem, SimpleTypeName(typeid(*this)),
                 (object ? *object : Owner->Owner()).name);
}

void GameActionHelper::InitialiseGameActions(const GameActionList& actions, Component& owner) {
    for (const auto& action : actions) {
        action->Owner = owner;
        action->Initialise();
    }
}

void GameActionHelper::ExecuteGameActions(const GameActionList& actions, bool isStart,
                                          const GameAction::GameActionInvocationContext& context) {
    for (const auto& action : actions) {
        // With delays of 0, 2 and 0, the first and third actions run within this call and the
        // second about two seconds later.
        if (Approximately(action->Delay, 0)) {
            action->InvocationContext = context;
            action->Execute(isStart);
        } else {
            action->Owner->StartRoutine(RunAfterDelay(action, isStart, context));
        }
    }
}

SceneObject* GameActionHelper::ResolveTarget(TargetType targetType, const GameAction& action, SceneObject* specified,
                                             bool warnIfNull) {
    SceneObject* target = nullptr;
    switch (targetType) {
        case TargetType::ThisObject:
            target = &action.Owner->Owner();
            break;
        case TargetType::Specified:
            target = specified;
            break;
        case TargetType::CollidingObject:
            target = action.InvocationContext.OtherObject.Get();
            break;
    }
    if (!target && warnIfNull) action.Warn(kNoTarget);
    return target;
}

void RunGameActions::EnsureInitialised() {
    // Whichever caller gets here first initialises the list, and the flag prevents a second time.
    // Actions added afterwards aren't initialised here.
    if (!std::exchange(initialised, true)) GameActionHelper::InitialiseGameActions(ActionReferences, *this);
}

void RunGameActions::OnEnable() {
    if (AutomaticallyRun == RunType::WhenEnabled) ExecuteActions();
}

void RunGameActions::OnStart() {
    EnsureInitialised();
    if (AutomaticallyRun == RunType::OnStart) ExecuteActions();
}

void RunGameActions::ExecuteActions() {
    EnsureInitialised();
    // No context is passed, so an action that targets `CollidingObject` finds none.
    GameActionHelper::ExecuteGameActions(ActionReferences, false);
}

}  // namespace tarnhill::Vantrel
