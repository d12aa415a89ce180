#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/actions/GameAction.h"
#include "framework/core/messages/Messenger.h"

namespace tarnhill::Vantrel {

/// A small test of the game's state.
class GameCondition {
public:
    Ref<Component> Owner;

    virtual ~GameCondition() = default;
    virtual void Initialise() {}
    /// The messages after which the answer may change.
    virtual std::vector<std::type_index> GetTriggerMessages() const;
    virtual bool Evaluate() = 0;
};

using GameConditionReference = DataObjectContainer<GameCondition>;
using GameConditionList = DataObjectList<GameCondition>;

namespace GameConditionHelper {

enum class ComparisonType { LessThan, LessThanOrEqual, Equal, GreaterThanOrEqual, GreaterThan, NotEqual };

/// Reads "`actual` `comparison` `value`". Floats are equal when they are approximately so. Throws
/// `std::out_of_range` for an unknown comparison.
bool CompareNumbers(int actual, ComparisonType comparison, int value);
bool CompareNumbers(float actual, ComparisonType comparison, float value);

void InitialiseGameConditions(const GameConditionList& conditions, Component& owner);
/// The per-frame message, which covers whatever the conditions' own trigger messages are.
std::vector<std::type_index> GetListeningMessages(const GameConditionList& conditions);
/// These two do nothing while there is no `GameManager`.
void AddListeners(const GameConditionList& conditions, const Object& owner,
                  const Messenger::MessageListenerDelegate& handler);
void RemoveListeners(const GameConditionList& conditions, const Object& owner);
/// Evaluates every one of them, also after one has failed. True for an empty list.
bool AllConditionsMet(const GameConditionList& conditions);

}  // namespace GameConditionHelper

/// Tests its conditions every frame, and runs one of two lists of actions when it starts and when the answer changes.
class ConditionalAction : public Component {
public:
    GameConditionList ConditionReferences;
    GameActionList ActionReferencesConditionMet;
    GameActionList ActionReferencesConditionNotMet;
    /// Raised after the list of the same name, with this component's object.
    Event<SceneObject&> ActionReferencesConditionMetCallback;
    Event<SceneObject&> ActionReferencesConditionNotMetCallback;

    bool IsConditionMet() const { return conditionMet; }
    void RunMethod(bool isStart);

private:
    void OnStart() override;
    void OnDestroy() override;

    bool conditionMet = false;
};

}  // namespace tarnhill::Vantrel
