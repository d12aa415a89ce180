/*
 * Evaluates lists of conditions, and runs actions when their combined answer changes.
 * `ConditionalAction` initialises its lists first, then listens for the per-frame message and runs
 * once by itself. After that each message leads to `RunMethod`, which compares the new answer with
 * the stored one. Adding and removing listeners both go by `GetListeningMessages` and the owner,
 * so the two have to agree.
 */
#include "framework/core/actions/GameCondition.h"

#include <stdexcept>

#include "framework/core/GameManager.h"

namespace tarnhill::Vantrel {

namespace {

using GameConditionHelper::ComparisonType;

template <class T>
bool Compare(T actual, ComparisonType comparison, T value, bool areEqual) {
    // `areEqual` comes from the caller, because ints compare exactly and floats approximately. The
    // ordering tests use the plain operators, so a float just below `value` can be both `LessThan`
    // and `Equal`.
    switch (comparison) {
        case ComparisonType::LessThan:
            return actual < value;
        case ComparisonType::LessThanOrEqual:
            return actual <= value;
        case ComparisonType::Equal:
            return areEqual;
        case ComparisonType::GreaterThanOrEqual:
            return actual >= value;
        case ComparisonType::GreaterThan:
            return actual > value;
        case ComparisonType::NotEqual:
            return !areEqual;
    }
    // Reached by a number that matches no member, which stored settings can contain.
    throw std::out_of_range("Unknown comparison");
}

}  // namespace

std::vector<std::type_index> GameCondition::GetTriggerMessages() const { return {typeid(UpdateMessage)}; }

bool GameConditionHelper::CompareNumbers(int actual, ComparisonType comparison, int value) {
    return Compare(actual, comparison, value, actual == value);
}

bool GameConditionHelper::CompareNumbers(float actual, ComparisonType comparison, float value) {
    return Compare(actual, comparison, value, Approximately(actual, value));
}

void GameConditionHelper::InitialiseGameConditions(const GameConditionList& conditions, Component& owner) {
    for (const auto& condition : conditions) {
        condition->Owner = owner;
        condition->Initialise();
    }
}

std::vector<std::type_index> GameConditionHelper::GetListeningMessages(const GameConditionList& /*conditions*/) {
    return {typeid(UpdateMessage)};
}

void GameConditionHelper::AddListeners(const GameConditionList& conditions, const Object& owner,
                                       const Messenger::MessageListenerDelegate& handler) {
    if (!GameManager::IsActive()) return;
    for (const auto type : GetListeningMessages(conditions))
        GameManager::Messenger()->AddListener(type, &owner, handler);
}

void GameConditionHelper::RemoveListeners(const GameConditionList& conditions, const Object& owner) {
    if (!GameManager::IsActive()) return;
    for (const auto type : GetListeningMessages(conditions)) GameManager::Messenger()->RemoveListener(type, &owner);
}

bool GameConditionHelper::AllConditionsMet(const GameConditionList& conditions) {
    bool allMet = true;
    // `&=` doesn't short-circuit as `&&` would, so every condition gets its `Evaluate` call.
    for (const auto& condition : conditions) allMet &= condition->Evaluate();
    return allMet;
}

void ConditionalAction::OnStart() {
    GameConditionHelper::InitialiseGameConditions(ConditionReferences, *this);
    GameActionHelper::InitialiseGameActions(ActionReferencesConditionMet, *this);
    GameActionHelper::InitialiseGameActions(ActionReferencesConditionNotMet, *this);
    // Through the bus rather than `OnFrame`, so that it goes on after its actions have hidden its own object.
    GameConditionHelper::AddListeners(ConditionReferences, *this, [this](const BaseMessage&) {
        RunMethod(false);
        return true;
    });
    // The stored answer starts as false, so without `true` here a first answer of false would pass
    // for no change and run nothing.
    RunMethod(true);
}

// The handler holds a bare `this`, so it must not stay registered after the component is gone.
void ConditionalAction::OnDestroy() { GameConditionHelper::RemoveListeners(ConditionReferences, *this); }

void ConditionalAction::RunMethod(bool isStart) {
    const bool met = GameConditionHelper::AllConditionsMet(ConditionReferences);
    // `std::exchange` stores the new answer and returns the old one. A start with false, followed
    // by false, true and true, runs the not-met list, nothing, the met list and nothing.
    if (std::exchange(conditionMet, met) == met && !isStart) return;
    // Actions with a delay are only scheduled here, so the callback below can be raised before
    // they have run.
    GameActionHelper::ExecuteGameActions(met ? ActionReferencesConditionMet : ActionReferencesConditionNotMet, isStart);
    (met ? ActionReferencesConditionMetCallback : ActionReferencesConditionNotMetCallback).Raise(Owner());
}

}  // namespace tarnhill::Vantrel
