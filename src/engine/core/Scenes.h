#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

/// A loaded set of root objects.
class Scene final : public Object {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const { return name; }
    /// A view that follows the list, as `SceneObject::Children` is.
    Borrowed<SceneObject> Roots() const { return Borrowed(roots); }
    SceneObject& Add(std::string objectName, Vec3 position = {}, Quat rotation = {});

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode { Single, Additive };

/// The state of an asynchronous load.
struct SceneLoad {
    bool allowActivation = true;  ///< While false the load waits at a progress of 0.9.
    float progress = 0;
    bool isDone = false;
};

/// Loads and unloads happen at the end of the frame, in the order asked. A single load replaces every loaded scene
/// and becomes the active one. An unknown scene is logged as an error and changes nothing.
namespace Scenes {

/// While a builder runs, its scene is where `SceneObject::Create` and `Instantiate` put new roots.
using Builder = std::function<void(Scene&)>;

/// A scene's build position is its place in the order of registration.
void Register(std::string name, Builder builder);
bool Exists(std::string_view name);
std::vector<std::string> RegisteredNames();
/// -1 for an unknown scene.
int BuildIndex(std::string_view name);

void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(int buildIndex, LoadMode mode = LoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Does nothing when no such scene is loaded by then.
void Unload(std::string_view name);
/// An empty run-time scene, available at once.
Scene& Create(std::string name);

Scene& Active();
void SetActive(Scene& scene);
/// The loaded scene of this name, or null.
Scene* Get(std::string_view name);
inline bool IsLoaded(std::string_view name) { return Get(name) != nullptr; }
/// In load order, without the objects kept across loads.
std::vector<Scene*> Loaded();

/// Raised after the new scene's `OnCreate` and `OnEnable` hooks and before its `OnStart` hooks.
Event<Scene&, LoadMode>& OnLoaded();
Event<const std::string&>& OnUnloaded();

/// The roots of the kept objects, then those of every loaded scene.
std::vector<SceneObject*> AllRoots();
/// The first active object with this name; "A/B" finds a child B of an object A. These searches walk every scene.
SceneObject* Find(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
T* FindComponent(Search search = Search::Active) {
    for (SceneObject* root : AllRoots()) {
        if (search == Search::Active && !root->ActiveSelf()) continue;
        if (T* match = root->GetInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Search search = Search::Active) {
    std::vector<T*> matches;
    for (SceneObject* root : AllRoots()) {
        if (search == Search::Active && !root->ActiveSelf()) continue;
        for (T* match : root->GetAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
}

}  // namespace Scenes
}  // namespace tarnhill
