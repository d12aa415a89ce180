/*
 * Takes components from creation through start and the frame phases to deletion. Refresh compares
 * what a component's state calls for with what it has been told so far, runs the hooks that close
 * the gap, and queues newly live components for RunStarts, which every phase runs first. Doom only
 * marks and queues; FlushDestruction does the deleting, and closing hooks run before anything is
 * detached or freed. Hooks may change the world while it works, so queues are swapped for empty
 * ones before they are walked.
 */
#include "engine/core/World.h"

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

World* theWorld = nullptr;

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* wanted) {
    return std::ranges::any_of(list, [&](const Ref<T>& entry) { return entry.Get() == wanted; });
}

// Null roots are skipped. A root that is listed twice, or sits under another listed one, yields
// its objects more than once, which Dismiss tolerates.
std::vector<SceneObject*> ObjectsUnder(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : roots) {
        if (root) std::ranges::copy(root->Subtree(), std::back_inserter(objects));
    }
    return objects;
}

// A copy, so that the list being walked stays the same while roots leave the scene.
std::vector<Ref<SceneObject>> RootsOf(const Scene& scene) { return {scene.Roots().begin(), scene.Roots().end()}; }

std::vector<Component*> ComponentsOf(const std::vector<SceneObject*>& objects) {
    std::vector<Component*> components;
    for (SceneObject* object : objects) std::ranges::copy(object->Components(), std::back_inserter(components));
    return components;
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and then the
    // mangled name serves. The namespace is cut wherever it occurs, so "tarnhill::World" gives
    // "World".
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(name ? name.get() : type.name(), "tarnhill::", "");
}

World::World() {
    // Throwing before the assignment leaves the first world registered, since a constructor that
    // throws never gets its destructor run.
    if (theWorld) throw std::logic_error("only one engine can run at a time");
    theWorld = this;
}

World::~World() {
    // The services that are kept across loads go last, since scenes lean on them as they close.
    while (!scenes.empty() || !kept.roots.empty()) {
        // Closing hooks may add objects to either place, so both are emptied in turn until a pass
        // leaves nothing.
        RemoveScenes(Scenes::Loaded());
        DestroyObjects(RootsOf(kept));
    }
    scheduler.Sweep();
    // Cleared last, so that the closing hooks run above can still call Get.
    theWorld = nullptr;
}

World& World::Get() {
    if (!theWorld) throw std::logic_error("no engine is running");
    return *theWorld;
}

World* World::Find() { return theWorld; }

void World::ReportFailure(Component& component, const char* hook) {
    Log::CurrentException(
        fmt::format("{} of {} on \"{}\"", hook, TypeName(typeid(component)), component.Owner().Path()));
}

void World::Abandon(std::exception_ptr failure) {
    if (!fatal) fatal = std::move(failure);
}

void World::ThrowIfAbandoned() {
    // The exchange clears the failure before it is thrown, so it is reported once and a later call
    // returns normally.
    if (fatal) std::rethrow_exception(std::exchange(fatal, nullptr));
}

// Phases --------------------------------------------------------------------------------------------------------

void World::RunStarts() {
    while (!awaitingStart.empty()) {
        // An OnStart may make further components live. They land in the fresh list, and the outer
        // loop takes them in the same call.
        for (Component* component : std::exchange(awaitingStart, {})) {
            // Since it was queued, an entry may have gone, been disabled, or been queued again by
            // a second enabling. A disabled one is simply dropped here: started is still false, so
            // Refresh queues it anew when it is next enabled.
            if (!component || !component->live || component->started || component->doomed) continue;
            component->started = true;
            RunHook(*component, "OnStart", [&] { component->OnStart(); });
        }
    }
}

template <class Call>
void World::RunPhase(std::vector<Component*>& list, Component::Phase phase, const char* hook, Call call) {
    RunStarts();
    bool anyUnused = false;
    // The count is fixed at the start, so components that hooks append wait for the next run: with
    // three listed, a fourth added on the way isn't reached. Indexing also survives the
    // reallocation that such an append may cause.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (!component.live || !component.started || component.doomed) continue;
        RunHook(component, hook, [&] { call(component); });
        // Read after the hook, so that a bit set during the call counts at once. Erasing waits
        // until the walk is over, because it would shift the indices.
        anyUnused |= (component.unusedPhases & phase) != 0;
    }
    if (anyUnused) std::erase_if(list, [&](const Component* component) { return component->unusedPhases & phase; });
}

void World::RunPhysicsHooks() {
    RunPhase(physicsStepList, Component::kPhysicsStep, "OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
}

void World::RunFrameHooks() {
    RunPhase(frameList, Component::kFrame, "OnFrame", [](Component& c) { c.OnFrame(); });
}

void World::RunLateFrameHooks() {
    RunPhase(lateFrameList, Component::kLateFrame, "OnLateFrame", [](Component& c) { c.OnLateFrame(); });
}

template <class Call>
void World::NotifyAll(const char* hook, Call call) {
    for (Component* component : Scenes::FindComponents<Component>()) {
        if (component->IsCreated()) RunHook(*component, hook, [&] { call(*component); });
    }
}

void World::NotifyPause(bool paused) {
    NotifyAll("OnAppPause", [&](Component& c) { c.OnAppPause(paused); });
}

void World::NotifyFocus(bool focused) {
    NotifyAll("OnAppFocus", [&](Component& c) { c.OnAppFocus(focused); });
}

void World::NotifyQuit() {
    NotifyAll("OnAppQuit", [](Component& c) { c.OnAppQuit(); });
}

// Scenes --------------------------------------------------------------------------------------------------------

Scene& World::ActiveScene() {
    // Whichever scene is chosen here is stored, so later calls keep returning it until another is
    // set or the reference becomes null.
    if (!active) active = scenes.empty() ? AddScene("") : *scenes.front();
    return *active;
}

Scene& World::AddScene(std::string name) { return *scenes.emplace_back(std::make_unique<Scene>(std::move(name))); }

void World::RemoveScenes(const std::vector<Scene*>& leaving) {
    // Repeated, because a closing component may leave a new object behind.
    while (true) {
        std::vector<Ref<SceneObject>> roots;
        for (const Scene* scene : leaving) std::ranges::copy(RootsOf(*scene), std::back_inserter(roots));
        if (roots.empty()) break;
        DestroyObjects(roots);
    }
    std::erase_if(scenes, [&](const auto& scene) { return std::ranges::count(leaving, scene.get()) > 0; });
}

void World::Build(Scene& scene, const Scenes::Builder& builder) {
    // Declared first and so closed last, after underConstruction is reset: roots that the creation
    // hooks then make go to the active scene, not to this one.
    const BuildScope scope;
    underConstruction = &scene;
    Log::Guarded("building the scene \"" + scene.Name() + "\"", [&] { builder(scene); });
    underConstruction = nullptr;
}

SceneObject& World::NewRoot(std::string name, Scene& scene) {
    return *scene.roots.emplace_back(new SceneObject(std::move(name), scene));
}

// Creation ------------------------------------------------------------------------------------------------------

void World::Attach(Component& component, SceneObject& owner) {
    const BuildScope scope;
    component.owner = &owner;
    // On a doomed object the component is doomed from the outset, so Refresh never creates it. It
    // isn't queued, since it goes with its object.
    component.doomed = owner.doomed;
    beingBuilt.emplace_back(component);
}

void World::EndBuild() {
    // Builds nest, and only the outermost end goes on. With a depth of 2 the inner end leaves 1
    // and returns.
    if (--buildDepth > 0) return;
    const std::vector<Ref<Component>> built = std::exchange(beingBuilt, {});
    // All flags are cleared before the first hook runs, so a hook that touches another component
    // of the same build finds it ready to be refreshed.
    for (Component* component : built) component->building = false;
    for (Component* component : built) Refresh(*component);
}

void World::Refresh(Component& component) {
    if (component.building) return;
    if (!component.created) {
        // Creation needs an active object but not an enabled component: a disabled one gets
        // OnCreate here and OnEnable only once it is enabled.
        if (!component.owner->activeInHierarchy || component.doomed) return;
        // Set before the hook, so that a Refresh from within OnCreate can't create it twice.
        component.created = true;
        for (auto* list : {&physicsStepList, &frameList, &lateFrameList}) list->push_back(&component);
        RunHook(component, "OnCreate", [&] { component.OnCreate(); });
    }

    // Worked out after OnCreate, which may have disabled the component or its object.
    const bool live = component.enabled && component.owner->activeInHierarchy;
    // A doomed component can still be switched off, but never on again.
    if (live == component.live || (live && component.doomed)) return;
    component.live = live;
    if (live && !component.started) awaitingStart.emplace_back(component);
    RunHook(component, live ? "OnEnable" : "OnDisable", [&] { live ? component.OnEnable() : component.OnDisable(); });
}

// Destruction ---------------------------------------------------------------------------------------------------

void World::Doom(Component& component) {
    if (component.doomed) return;
    component.doomed = true;
    doomedComponents.emplace_back(component);
}

void World::Doom(SceneObject& object) {
    // Asks the list, not the object's flag. A child of a doomed parent already has the flag, yet
    // must be listed in its own right to stay doomed if it is moved elsewhere.
    if (Holds(doomedObjects, &object)) return;
    doomedObjects.emplace_back(object);
    RefreshDoom(object);
}

void World::RefreshDoom(SceneObject& object) {
    const bool doomed = (object.parent && object.parent->doomed) || Holds(doomedObjects, &object);
    // An unchanged object ends the walk, as its subtree took the same state from it earlier.
    if (doomed == object.doomed) return;
    object.doomed = doomed;
    // When the doom is lifted from an object, a component that was doomed by itself keeps its own.
    for (Component* component : object.Components()) component->doomed = doomed || Holds(doomedComponents, component);
    for (SceneObject* child : object.Children()) RefreshDoom(*child);
}

void World::FlushDestruction() {
    // Hooks run below may doom more, so this repeats until both queues stay empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        std::vector<Component*> components;
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (component) components.push_back(component);
        }
        Dismiss(components);
        std::vector<std::unique_ptr<Component>> taken;
        for (Component* component : components) taken.push_back(TakeOut(component->owner->components, component));
        Delete(std::move(taken));

        // One whose ancestor is doomed too goes with that ancestor.
        std::vector<Ref<SceneObject>> roots = std::exchange(doomedObjects, {});
        std::erase_if(roots, [](SceneObject* root) { return !root || (root->parent && root->parent->doomed); });
        DestroyObjects(roots);
    }
    scheduler.Sweep();
}

// Works in three passes: all are marked doomed, then the live ones get OnDisable, then the created
// ones get OnDestroy. No component is therefore destroyed before its companions are disabled, and
// no hook can enable one that is leaving. Each exchange clears its flag before the call, so a
// component passed in twice gets each hook once.
void World::Dismiss(const std::vector<Component*>& leaving) {
    for (Component* component : leaving) component->doomed = true;
    for (Component* component : leaving) {
        if (std::exchange(component->live, false)) RunHook(*component, "OnDisable", [&] { component->OnDisable(); });
    }
    for (Component* component : leaving) {
        if (std::exchange(component->created, false)) RunHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
}

void World::Delete(std::vector<std::unique_ptr<Component>> leaving) {
    if (leaving.empty()) return;
    // Their objects have let go of them already.
    SceneObject::NoteStructureChanged();
    for (const std::unique_ptr<Component>& component : leaving) component->Expire();
    scheduler.Sweep();
    // These lists hold plain pointers and the test reads the component itself, so they must be
    // purged before the memory is freed.
    for (auto* list : {&physicsStepList, &frameList, &lateFrameList}) {
        std::erase_if(*list, [](const Component* component) { return !component->GetLifetime().IsAlive(); });
    }
    leaving.clear();
}

void World::DestroyObjects(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<SceneObject*> objects = ObjectsUnder(roots);
    for (SceneObject* object : objects) object->doomed = true;
    Dismiss(ComponentsOf(objects));

    // The closing hooks may have moved objects into or out of these trees.
    Dismiss(ComponentsOf(ObjectsUnder(roots)));
    std::vector<std::unique_ptr<SceneObject>> leaving;
    for (SceneObject* root : roots) {
        // A root may come twice, or sit under another one; it leaves its parent once.
        if (root && std::ranges::none_of(leaving, [&](const auto& taken) { return taken.get() == root; })) {
            // Detaching hands over ownership. A nested root becomes a tree of its own, so
            // whichever comes first, no object is owned twice.
            leaving.push_back(root->Detach());
        }
    }
    std::vector<std::unique_ptr<Component>> components;
    for (const std::unique_ptr<SceneObject>& root : leaving) {
        for (SceneObject* object : root->Subtree()) {
            object->Expire();
            std::ranges::move(object->components, std::back_inserter(components));
            // The moved-from entries are null, and nothing that walks the object afterwards should
            // meet them.
            object->components.clear();
        }
    }
    // Components go before their objects, so that their owner pointers stay valid while they are
    // deleted.
    Delete(std::move(components));
    leaving.clear();
}

}  // namespace tarnhill
