#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"

namespace tarnhill::Vantrel::ObjectHelper {

/// The object itself or its first descendant, depth first, with exactly this name.
SceneObject* GetChildNamedObject(const SceneObject& object, std::string_view name, bool includeInactive = false);

/// The first `T`, in the same order, on an object with this name.
template <class T>
T* GetChildComponentOnNamedObject(const SceneObject& object, std::string_view name, bool includeInactive = false) {
    for (SceneObject* candidate : object.Subtree(includeInactive ? Search::All : Search::Active)) {
        if (candidate->name != name) continue;
        if (T* component = candidate->Get<T>()) return component;
    }
    return nullptr;
}

/// The object itself or its nearest ancestor with this name.
SceneObject* GetParentNamedObject(SceneObject& object, std::string_view name);
/// False when there is no object.
bool SafeSetActive(SceneObject* object, bool value);
/// Shows one of two optional objects and hides the other.
void ShowEither(bool condition, SceneObject* whenTrue, SceneObject* whenFalse);
void DestroyChildren(SceneObject& root);

}  // namespace tarnhill::Vantrel::ObjectHelper
