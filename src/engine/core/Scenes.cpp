/*
 * Keeps the list of buildable scenes and a queue of load and unload requests. Loading and
 * unloading functions only append to the queue; RunSceneRequests later works through it, and Open
 * then removes old scenes if needed, adds the new one, runs its builder and raises the event. The
 * object searches keep no index: they walk the World's current scenes on every call.
 */
#include "engine/core/Scenes.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneVariants.h"
#include "engine/core/World.h"

namespace tarnhill {
namespace {

struct Registration {
    std::string name;
    Scenes::Builder builder;
};

struct Request {
    std::string name;
    std::optional<LoadMode> mode;  ///< None for an unload.
    std::shared_ptr<SceneLoad> progress;
};

constexpr float kProgressBeforeActivation = 0.9f;

PerLaunch<std::vector<Registration>> registry;
PerLaunch<std::vector<Request>> requests;

// The names are copied first, so that the handlers get a valid string without touching scenes that
// have already left the World.
void Remove(const std::vector<Scene*>& leaving) {
    std::vector<std::string> names;
    for (const Scene* scene : leaving) names.push_back(scene->Name());
    World::Get().RemoveScenes(leaving);
    for (const std::string& name : names)
        Log::Guarded("a scene-unloaded handler", [&] { Scenes::OnUnloaded().Raise(name); });
}

void Open(const std::string& name, LoadMode mode) {
    World& world = World::Get();
    if (mode == LoadMode::Single) {
        Remove(Scenes::Loaded());
        // Time::SinceSceneLoad counts from here. An additive load leaves this moment and the
        // active scene as they were.
        Clock::Get().sceneLoadTime = Clock::Get().gameTime;
    }
    Scene& scene = world.AddScene(name);
    if (mode == LoadMode::Single) world.SetActiveScene(&scene);
    // The builder runs from a copy, since registering a scene while it runs could reallocate the
    // registry and destroy the function being executed. The index is valid because LoadAsync
    // queues registered names only.
    world.Build(scene, Scenes::Builder((*registry)[Scenes::BuildIndex(name)].builder));
    Log::Debug("Loaded the scene {}", name);
    Log::Guarded("a scene-loaded handler", [&] { Scenes::OnLoaded().Raise(scene, mode); });
}

}  // namespace

void RunSceneRequests() {
    // The queue is emptied before the loop, so requests made by builders or handlers wait for the
    // next call, and a held load can be put back without being met again in this one. With A held
    // and B behind it, B still opens now.
    for (Request& request : std::exchange(*requests, {})) {
        if (!request.mode) {
            // The name is looked up only now, so an unload queued behind a load of the same scene
            // finds it.
            if (Scene* scene = Scenes::Get(request.name)) Remove({scene});
        } else if (request.progress->allowActivation) {
            Open(request.name, *request.mode);
            *request.progress = {.progress = 1, .isDone = true};
        } else {
            request.progress->progress = kProgressBeforeActivation;
            requests->push_back(std::move(request));
        }
    }
}

SceneObject& Scene::Add(std::string objectName, Vec3 position, Quat rotation) {
    SceneObject& root = World::NewRoot(std::move(objectName), *this);
    root.SetPose({position, rotation});
    return root;
}

namespace Scenes {

void Register(std::string name, Builder builder) {
    if (Exists(name)) throw std::logic_error("the scene \"" + name + "\" is registered twice");
    registry->push_back({std::move(name), std::move(builder)});
}

// Variants stack, and the newest is asked first: after adding V1 and then V2, a load tries V2's
// condition, then V1's, then the registered builder. An unknown name gives index -1, which `at`
// turns into an out_of_range exception.
void AddVariant(std::string_view name, std::function<bool()> applies, Builder variant) {
    Builder& builder = registry->at(BuildIndex(name)).builder;
    // `usual` takes a copy of the present builder before the assignment replaces it. The condition
    // is evaluated at each build, not here.
    builder = [usual = builder, applies, variant](Scene& scene) { (applies() ? variant : usual)(scene); };
}

bool Exists(std::string_view name) { return BuildIndex(name) >= 0; }

std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const Registration& entry : *registry) names.push_back(entry.name);
    return names;
}

int BuildIndex(std::string_view name) {
    const auto entry = std::ranges::find(*registry, name, &Registration::name);
    return entry == registry->end() ? -1 : static_cast<int>(entry - registry->begin());
}

void Load(std::string_view name, LoadMode mode) { LoadAsync(name, mode); }

void Load(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(*registry)) return Log::Error("There is no scene {}", buildIndex);
    Load((*registry)[buildIndex].name, mode);
}

// The caller shares the returned state with the queued request, so it can clear `allowActivation`
// before the queue is run.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
    auto progress = std::make_shared<SceneLoad>();
    if (Exists(name)) {
        requests->push_back({std::string(name), mode, progress});
    } else {
        Log::Error("There is no scene \"{}\"", name);
        // Marked done although nothing loads, so that a caller polling `isDone` doesn't wait
        // forever. Its progress stays 0.
        progress->isDone = true;
    }
    return progress;
}

// The missing mode marks an unload. Such a request has no progress object either, so the mode must
// be checked first.
void Unload(std::string_view name) { requests->push_back({std::string(name)}); }

// Bypasses the queue: no builder runs and OnLoaded isn't raised.
Scene& Create(std::string name) { return World::Get().AddScene(std::move(name)); }

Scene& Active() { return World::Get().ActiveScene(); }

void SetActive(Scene& scene) { World::Get().SetActiveScene(&scene); }

Scene* Get(std::string_view name) {
    for (const auto& scene : World::Get().LoadedScenes()) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : World::Get().LoadedScenes()) scenes.push_back(scene.get());
    return scenes;
}

Event<Scene&, LoadMode>& OnLoaded() {
    static PerLaunch<Event<Scene&, LoadMode>> event;
    return event;
}

Event<const std::string&>& OnUnloaded() {
    static PerLaunch<Event<const std::string&>> event;
    return event;
}

std::vector<SceneObject*> AllRoots() {
    std::vector<SceneObject*> roots = World::Get().KeptScene().Roots().Copy();
    for (const Scene* scene : Loaded()) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

namespace {

std::vector<SceneObject*> ActiveObjects() {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : AllRoots()) {
        if (root->ActiveSelf()) std::ranges::copy(root->Subtree(Search::Active), std::back_inserter(objects));
    }
    return objects;
}

}  // namespace

// For "A/B/C" the walk compares object names with "A" and hands "B/C" to the object's own Find.
// Without a slash, `substr(0, npos)` is the whole name.
SceneObject* Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    for (SceneObject* object : ActiveObjects()) {
        if (object->name != name.substr(0, slash)) continue;
        SceneObject* match = slash == name.npos ? object : object->Find(name.substr(slash + 1));
        // The path may lead to an inactive child. The search then goes on with the next object of
        // the first name.
        if (match && match->ActiveInHierarchy()) return match;
    }
    return nullptr;
}

SceneObject* FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> matches = FindAllWithTag(tag);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> objects = ActiveObjects();
    std::erase_if(objects, [&](const SceneObject* object) { return object->tag != tag; });
    return objects;
}

}  // namespace Scenes
}  // namespace tarnhill
