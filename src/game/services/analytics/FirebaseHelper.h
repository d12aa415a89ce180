#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// The boot scene's starter: begins the analytics service's dependency check, loads "MainScene" without waiting, and
/// later runs whatever has been waiting for the service.
class FirebaseHelper : public Component {
public:
    static inline Ref<FirebaseHelper> instance;
    static PerLaunch<bool> IsFirebaseInited;

    /// Runs `action` now if the service is ready, else at the first poll after it has become so.
    static void RunWhenReady(std::function<void()> action);

private:
    void OnCreate() override;
    void OnDisable() override;
    void CheckIfFirebaseHasInited();

    static PerLaunch<std::vector<std::function<void()>>> OnFirebaseInitedAction;
};

/// Runs a dependency check of its own, whose outcome the push hooks read.
class QelFirebaseInitialize : public Component {
public:
    static inline Ref<QelFirebaseInitialize> instance;
    static PerLaunch<bool> FirebaseDependenciesChecked;
    static PerLaunch<Event<>> OnFirebaseInitialized;

private:
    void OnCreate() override;
    void OnStart() override;
    void ChecksFirebaseInitailization();
};

}  // namespace tarnhill
