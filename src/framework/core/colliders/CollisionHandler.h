#pragma once

#include "engine/core/Event.h"
#include "framework/core/actions/GameAction.h"
#include "framework/core/colliders/CollisionGate.h"

namespace tarnhill::Vantrel {

/// Runs lists of actions when a tagged object enters, stays in or leaves its object's colliders.
class CollisionHandler : public CollisionGate {
public:
    struct TriggerData {
        GameActionList ActionReferences;
        Event<SceneObject&> Callback;  ///< Raised after the actions, with the other object.

        void Run(SceneObject& other) const;
    };

    TriggerData Enter;
    TriggerData Within;
    bool ProcessExit = false;
    TriggerData Exit;

protected:
    void OnStart() override;
    virtual void EnterOccurred(const GameAction::GameActionInvocationContext& /*context*/) {}
    virtual void StayOccurred(const GameAction::GameActionInvocationContext& /*context*/) {}
    virtual void ExitOccurred(const GameAction::GameActionInvocationContext& /*context*/) {}

private:
    void ProcessEnter(SceneObject& other) override;
    void ProcessStay(SceneObject& other) override;
    void ProcessLeave(SceneObject& other) override;
};

}  // namespace tarnhill::Vantrel
