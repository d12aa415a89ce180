/*
 * Builds an object tree from a template by making a fresh root and letting the recipe fill it in.
 */
#include "engine/core/Template.h"

#include <optional>
#include <stdexcept>

namespace tarnhill {
namespace {

SceneObject& Make(const Template& recipe, const std::optional<Pose>& pose, SceneObject* parent) {
    if (!recipe) throw std::logic_error("the template \"" + recipe.name + "\" doesn't exist");
    const BuildScope scope;
    SceneObject& root = parent ? parent->AddChild(recipe.name) : SceneObject::Create(recipe.name);
    try {
        recipe.build(root);
    } catch (...) {
        // A builder that throws must not leave its half-filled root behind.
        root.Destroy();
        throw;
    }
    // Set after the builder, so it replaces a root pose chosen there.
    if (pose) root.SetPose(*pose);
    return root;
}

}  // namespace

SceneObject& Instantiate(const Template& recipe, SceneObject* parent) { return Make(recipe, std::nullopt, parent); }

SceneObject& Instantiate(const Template& recipe, const Pose& pose, SceneObject* parent) {
    return Make(recipe, pose, parent);
}

}  // namespace tarnhill
