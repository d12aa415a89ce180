/*
 * Keeps a per-launch table of factories, keyed by type and path. A load runs the factory when
 * nothing is made yet and then shares the result; templates go through the same table, but callers
 * get copies.
 */
#include "engine/core/Resources.h"

#include <map>
#include <typeindex>

#include "engine/core/PerLaunch.h"

namespace tarnhill::Resources {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

PerLaunch<std::map<std::pair<std::type_index, std::string>, Entry>> entries;

}  // namespace

void detail::Register(const std::type_info& type, std::string path, std::function<std::shared_ptr<void>()> make) {
    (*entries)[{type, std::move(path)}] = {std::move(make)};
}

std::shared_ptr<void> detail::Load(const std::type_info& type, std::string_view path) {
    const auto found = entries->find({type, std::string(path)});
    if (found == entries->end()) return nullptr;
    Entry& entry = found->second;
    // A factory that returns null is run again at the next load.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

void RegisterTemplate(std::string path, std::function<void(SceneObject&)> build) {
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    const Template recipe{path.substr(path.rfind('/') + 1), std::move(build)};
    Register<Template>(std::move(path), [recipe] { return std::make_shared<Template>(recipe); });
}

Template LoadTemplate(std::string_view path) {
    const auto recipe = Load<Template>(path);
    return recipe ? *recipe : Template{std::string(path)};
}

std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& [key, entry] : *entries) {
        const auto& [type, path] = key;
        // The map sorts by type and then path, so the matches come out in order.
        if (type == typeid(Template) && path.starts_with(folder + "/")) paths.push_back(path.substr(folder.size() + 1));
    }
    return paths;
}

}  // namespace tarnhill::Resources
