#pragma once

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"

namespace tarnhill {

/// Owns the loaded scenes and takes every component through its life cycle. Internal to the engine.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    static World& Get();
    /// Null while no engine runs.
    static World* Find();

    // The phases of a frame.
    void RunStarts();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void RunLateFrameHooks();
    void FlushDestruction();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    // Scenes.
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }
    Scene& KeptScene() { return kept; }
    /// Makes an empty scene when none is loaded.
    Scene& ActiveScene();
    void SetActiveScene(Scene* scene) { active = scene; }
    Scene& AddScene(std::string name);
    void RemoveScenes(const std::vector<Scene*>& leaving);
    /// Runs `builder` with `scene` as the home of new roots, then creates what it added.
    void Build(Scene& scene, const Scenes::Builder& builder);
    Scene& HomeOfNewRoots() { return underConstruction ? *underConstruction : ActiveScene(); }
    static SceneObject& NewRoot(std::string name, Scene& scene);

    // Components and objects.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    void Attach(Component& component, SceneObject& owner);
    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` the component's state now calls for.
    void Refresh(Component& component);
    void Doom(Component& component);
    void Doom(SceneObject& object);
    /// Passes a doom down from the parent, or lifts it from an object that has left a doomed parent.
    void RefreshDoom(SceneObject& object);
    static bool IsDoomed(const Component& component) { return component.doomed; }
    Scheduler& Tasks() { return scheduler; }

    template <class Call>
    static void RunHook(Component& component, const char* hook, Call&& call) {
        try {
            call();
        } catch (...) {
            ReportFailure(component, hook);
        }
    }

    /// Records a failure that the game can't go on from; `ThrowIfAbandoned` rethrows the first.
    void Abandon(std::exception_ptr failure);
    void ThrowIfAbandoned();

private:
    static void ReportFailure(Component& component, const char* hook);
    template <class Call>
    void RunPhase(std::vector<Component*>& list, Component::Phase phase, const char* hook, Call call);
    template <class Call>
    void NotifyAll(const char* hook, Call call);
    void Dismiss(const std::vector<Component*>& leaving);
    /// Deletes what their objects have let go of.
    void Delete(std::vector<std::unique_ptr<Component>> leaving);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& roots);

    Scene kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> scenes;
    Ref<Scene> active;
    Scene* underConstruction = nullptr;
    Scheduler scheduler;

    int buildDepth = 0;
    std::vector<Ref<Component>> beingBuilt;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> physicsStepList, frameList, lateFrameList;
    /// What waits for the end of the frame. Their objects and parents own them until `FlushDestruction` takes them.
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    std::exception_ptr fatal;
};

/// The name of a class as it is written in the code.
std::string TypeName(const std::type_info& type);

}  // namespace tarnhill
