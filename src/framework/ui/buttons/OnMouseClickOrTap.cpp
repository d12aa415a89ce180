/*
 * Polls for a fresh press each frame and hands it to the derived class's `RunMethod`.
 */
#include "framework/ui/buttons/OnMouseClickOrTap.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/dialogs/DialogManager.h"

namespace tarnhill::Vantrel {

void OnMouseClickOrTap::OnFrame() {
    if (!Input::PointerDown() || DialogManager::IsAnyDialogOpen()) return;
    // Looks at each element hit, so a blocker counts even when another one covers it.
    for (SceneObject* hit : EventSystem::RaycastAll(Input::PointerPosition())) {
        if (std::ranges::count(BlockingObjects, hit, &Ref<SceneObject>::Get) > 0) return;
    }
    RunMethod();
}

}  // namespace tarnhill::Vantrel
