#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timer.h"

namespace tarnhill {

class Collider;
struct Collision;

/// A piece of behaviour or data on a scene object, made by `SceneObject::Add`. Within a phase, components run in
/// the order in which they were created. An exception that leaves a hook is logged as an error; the game goes on.
class Component : public Object {
public:
    /// Not available in the constructor.
    SceneObject& Owner() const { return *owner; }
    /// Another component of the same object, or null.
    template <class T>
    T* Sibling() const {
        return owner->Get<T>();
    }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }
    /// Removes this component, not its object, at the end of the frame. It starts nothing new meanwhile.
    void Destroy();

    /// Timed calls count game time. They go on while the component is disabled or inactive, and end with it.
    Timer After(float seconds, std::function<void()> call);
    Timer Every(float firstDelay, float interval, std::function<void()> call);
    void CancelTimers();

    /// Runs `routine` up to its first wait. It goes on while the component is disabled, and ends when the object
    /// is deactivated or the component destroyed. On an inactive object it doesn't start.
    Timer StartRoutine(Routine routine);
    void StopRoutines();

    /// Called by the physics on every created component of the collider's object and of its body's object,
    /// disabled ones too. `OnTriggerStay` comes every physics step.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// True from `OnCreate` until destruction is asked for.
    bool IsCreated() const { return created && !doomed; }

protected:
    /// Once, when the object is first active, even if the component is disabled. The scene's fields are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when enabled, after every `OnCreate` of the same load and before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that got `OnCreate`. References to whatever goes with it are still good here.
    virtual void OnDestroy() {}

    /// After `SceneObject::WatchTransform`: the object or an ancestor is being moved. Comes once, and again only after
    /// the world transform has been read. Take a note; don't read or change any transform here.
    virtual void OnTransformChanged() {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Phase : unsigned char { kPhysicsStep = 1, kFrame = 2, kLateFrame = 4 };

    /// The recurring hooks. The defaults take the component off that phase's list, so an unused hook is free.
    virtual void OnPhysicsStep() { unusedPhases |= kPhysicsStep; }
    virtual void OnFrame() { unusedPhases |= kFrame; }
    virtual void OnLateFrame() { unusedPhases |= kLateFrame; }

    SceneObject* owner = nullptr;
    unsigned char unusedPhases = 0;
    bool enabled = true;
    bool building = true;  ///< Its builder is still setting fields.
    bool created = false;
    bool live = false;
    bool started = false;
    bool doomed = false;
};

}  // namespace tarnhill
