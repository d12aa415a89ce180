#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace tarnhill {

/// A recipe for an object tree. Live objects can't be copied: whatever is made more than once has a template.
struct Template {
    std::string name;                         ///< Given to each root made from it.
    std::function<void(SceneObject&)> build;  ///< Fills in a fresh root.

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds `recipe` under `parent`, or as a root of the active scene. Its components have been created by the time
/// this returns, unless the caller is itself a builder. Throws for an empty template.
SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr);
/// The root has this world pose before any of its components is created.
SceneObject& Instantiate(const Template& recipe, const Pose& pose, SceneObject* parent = nullptr);

}  // namespace tarnhill
