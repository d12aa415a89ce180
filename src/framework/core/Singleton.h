#pragma once

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

/// A service of which at most one exists. The first copy registers itself and is set up; a later copy removes its
/// whole scene object. It lives and dies with its scene.
template <class T>
class Singleton : public Component {
public:
    /// Absent until a copy has registered, and again once that copy is destroyed.
    static Ref<T> Instance() { return instance; }
    static bool IsActive() { return instance.Get() != nullptr; }

    /// Runs when the app is paused, resumed or quit, and when the service is destroyed.
    virtual void SaveState() {}

protected:
    /// Runs once, on the copy that registers.
    virtual void GameSetup() {}
    /// Runs after the last `SaveState`.
    virtual void GameDestroy() {}

    bool IsInstance() const { return instance.Get() == this; }

    void OnCreate() override {
        if (IsActive() && !IsInstance()) {
            Owner().Destroy();
            return;
        }
        instance = static_cast<T*>(this);
        GameSetup();
    }
    void OnDestroy() override {
        if (!IsInstance()) return;
        SaveState();
        GameDestroy();
    }
    // A copy on its way out was never set up, so it must not write its blank state over the saved one.
    void OnAppPause(bool /*paused*/) override {
        if (IsInstance()) SaveState();
    }
    void OnAppQuit() override {
        if (IsInstance()) SaveState();
    }

private:
    static inline Ref<T> instance;
};

/// A `Singleton` that survives scene loads. An overriding `GameSetup` calls this one first.
template <class T>
class SingletonPersistant : public Singleton<T> {
protected:
    void GameSetup() override { this->Owner().KeepAcrossLoads(); }
};

}  // namespace tarnhill::Vantrel
