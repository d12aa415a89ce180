/*
 * Finds scene objects by name up or down the tree, and shows, hides or destroys them.
 */
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel::ObjectHelper {

SceneObject* GetChildNamedObject(const SceneObject& object, std::string_view name, bool includeInactive) {
    for (SceneObject* candidate : object.Subtree(includeInactive ? Search::All : Search::Active)) {
        if (candidate->name == name) return candidate;
    }
    return nullptr;
}

SceneObject* GetParentNamedObject(SceneObject& object, std::string_view name) {
    SceneObject* candidate = &object;
    while (candidate && candidate->name != name) candidate = candidate->Parent();
    return candidate;
}

bool SafeSetActive(SceneObject* object, bool value) {
    if (object) object->SetActive(value);
    return object != nullptr;
}

// Both calls run in this order, so an object passed for both sides ends up with `!condition`.
void ShowEither(bool condition, SceneObject* whenTrue, SceneObject* whenFalse) {
    SafeSetActive(whenTrue, condition);
    SafeSetActive(whenFalse, !condition);
}

void DestroyChildren(SceneObject& root) {
    // The loop walks a copy, so destroying a child can't disturb the list under it.
    for (SceneObject* child : root.Children().Copy()) child->Destroy();
}

}  // namespace tarnhill::Vantrel::ObjectHelper
