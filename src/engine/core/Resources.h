#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Template.h"

/// Content that the game asks for by name. The content layer registers it at every launch; each resource is made
/// when first loaded and then shared.
namespace tarnhill::Resources {

namespace detail {
void Register(const std::type_info& type, std::string path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(const std::type_info& type, std::string_view path);
}  // namespace detail

/// Replaces an earlier resource of the same type and path.
template <class T>
void Register(std::string path, std::function<std::shared_ptr<T>()> make) {
    detail::Register(typeid(T), std::move(path), std::move(make));
}

/// Null when nothing of this type is registered under `path`.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(typeid(T), path));
}

/// The template is named after the last part of its path.
void RegisterTemplate(std::string path, std::function<void(SceneObject&)> build);
/// An empty template when there is none.
Template LoadTemplate(std::string_view path);
/// The paths, from `folder` on, of the templates below it; sorted.
std::vector<std::string> TemplatesIn(const std::string& folder);

}  // namespace tarnhill::Resources
