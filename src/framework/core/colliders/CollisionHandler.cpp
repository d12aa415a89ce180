/*
 * Passes each accepted contact to its action list, then the callback, then the overridable hook.
 * The base already checks ProcessWithin for stays, whereas ProcessExit is checked here.
 */
#include "framework/core/colliders/CollisionHandler.h"

namespace tarnhill::Vantrel {

void CollisionHandler::TriggerData::Run(SceneObject& other) const {
    GameActionHelper::ExecuteGameActions(ActionReferences, false, {other});
    Callback.Raise(other);
}

void CollisionHandler::OnStart() {
    // Initialises all three lists, even those switched off, so that they can be switched on later.
    for (const TriggerData* data : {&Enter, &Within, &Exit})
        GameActionHelper::InitialiseGameActions(data->ActionReferences, *this);
}

void CollisionHandler::ProcessEnter(SceneObject& other) {
    Enter.Run(other);
    EnterOccurred({other});
}

void CollisionHandler::ProcessStay(SceneObject& other) {
    Within.Run(other);
    StayOccurred({other});
}

void CollisionHandler::ProcessLeave(SceneObject& other) {
    if (!ProcessExit) return;
    Exit.Run(other);
    ExitOccurred({other});
}

}  // namespace tarnhill::Vantrel
