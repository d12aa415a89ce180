#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "framework/core/actions/DataObjectList.h"

namespace tarnhill::Vantrel {

/// A small command that a component runs when something happens.
class GameAction {
public:
    struct GameActionInvocationContext {
        Ref<SceneObject> OtherObject;  ///< The other party of a collision.
    };

    float Delay = 0;  ///< Seconds of game time.
    Ref<Component> Owner;
    GameActionInvocationContext InvocationContext;

    virtual ~GameAction() = default;
    virtual void Initialise() {}
    /// `isStart` is true only when a `ConditionalAction` runs it as it starts.
    virtual void Execute(bool isStart) = 0;

    /// Warns "`problem` for the action X on Y", naming `object` or else the owner's.
    void Warn(std::string_view problem, const SceneObject* object = nullptr) const;
};

using GameActionReference = DataObjectContainer<GameAction>;
using GameActionList = DataObjectList<GameAction>;

namespace GameActionHelper {

/// Which object an action works on: its owner's, one that it names, or the other party of the collision.
enum class TargetType { ThisObject, Specified, CollidingObject };

void InitialiseGameActions(const GameActionList& actions, Component& owner);
/// Runs the actions in order. One with a delay waits in a routine of its owner, and the list doesn't wait for it.
void ExecuteGameActions(const GameActionList& actions, bool isStart,
                        const GameAction::GameActionInvocationContext& context = {});

/// None for a type of no member, which only stored data can hold. `warnIfNull` warns when there is none.
SceneObject* ResolveTarget(TargetType targetType, const GameAction& action, SceneObject* specified,
                           bool warnIfNull = false);
template <class T>
T* ResolveTargetComponent(TargetType targetType, const GameAction& action, T* specified, bool warnIfNull = false) {
    if (targetType == TargetType::Specified) return specified;
    const SceneObject* object = ResolveTarget(targetType, action, nullptr, warnIfNull);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace GameActionHelper

/// Runs a list of actions by itself, or when a button or an animation calls `ExecuteActions`.
class RunGameActions : public Component {
public:
    enum class RunType { Never, OnStart, WhenEnabled };

    RunType AutomaticallyRun = RunType::Never;
    GameActionList ActionReferences;

    void ExecuteActions();

private:
    void OnEnable() override;
    void OnStart() override;
    void EnsureInitialised();

    bool initialised = false;
};

}  // namespace tarnhill::Vantrel
