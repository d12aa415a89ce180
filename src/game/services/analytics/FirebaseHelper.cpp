/*
 * Holds analytics work back until the service's dependency check reports Available. Callers hand
 * actions to RunWhenReady, which queues them; the check's callback just sets a flag, and a poll at
 * one-second intervals sees the flag and runs the queue. QelFirebaseInitialize makes a second
 * check with a flag of its own, so neither flag stands for the other.
 */
#include "game/services/analytics/FirebaseHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/online/Online.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

constexpr float kPollSeconds = 1;
/// Bounds the memory of a run in which the service never becomes ready.
constexpr std::size_t kMaxQueuedActions = 20000;

}  // namespace

PerLaunch<bool> FirebaseHelper::IsFirebaseInited;
PerLaunch<std::vector<std::function<void()>>> FirebaseHelper::OnFirebaseInitedAction;
PerLaunch<bool> QelFirebaseInitialize::FirebaseDependenciesChecked;
PerLaunch<Event<>> QelFirebaseInitialize::OnFirebaseInitialized;

// At the limit the new action is dropped, without a log line; the 20000 already queued keep their
// places.
void FirebaseHelper::RunWhenReady(std::function<void()> action) {
    if (IsFirebaseInited) {
        action();
    } else if (OnFirebaseInitedAction->size() < kMaxQueuedActions) {
        OnFirebaseInitedAction->push_back(std::move(action));
    }
}

void FirebaseHelper::OnCreate() {
    After(kPollSeconds, [this] { CheckIfFirebaseHasInited(); });
    if (ClaimInstance(instance, *this)) {
        Online::Analytics().CheckDependencies([](AnalyticsService::Status status) {
            IsFirebaseInited = status == AnalyticsService::Status::Available;
            if (IsFirebaseInited) {
                Log::Debug("FIREBASE TEST --> Firebase was inited");
            } else {
                Log::Warning("FIREBASE TEST --> Could not resolve all Firebase dependencies: Unavailable");
            }
        });
    }
    Scenes::Load("MainScene");
}

// The instance test keeps a duplicate that is being disabled from emptying the queue that the
// claimed one still has to run.
void FirebaseHelper::OnDisable() {
    if (instance == this) OnFirebaseInitedAction->clear();
}

void FirebaseHelper::CheckIfFirebaseHasInited() {
    if (!IsFirebaseInited) {
        Log::Debug(
            "FIREBASE TEST --> FirebaseHelper CheckIfFirebaseHasInited Firebase hasn't inited yet. Checking again in 1 "
            "sec");
        After(kPollSeconds, [this] { CheckIfFirebaseHasInited(); });
        return;
    }
    Log::Debug("FIREBASE TEST --> Firebase HAS inited. Firing Actions");
    // The queue is swapped for an empty one before anything runs, so a second poll finds nothing
    // to repeat and the list being walked can't change under the loop.
    for (const auto& action : std::exchange(*OnFirebaseInitedAction, {}))
        Log::Guarded("a queued analytics action", action);
}

void QelFirebaseInitialize::OnCreate() {
    ClaimInstance(instance, *this);
    Online::Analytics().CheckDependencies([](AnalyticsService::Status status) {
        FirebaseDependenciesChecked = status == AnalyticsService::Status::Available;
        if (FirebaseDependenciesChecked) {
            Log::Debug("<FIREBASE INITIALIZE> INITIALIZED");
        } else {
            Log::Debug("<FIREBASE INITIALIZE> NOT INITIALIZED");
            Log::Warning("Could not resolve all Firebase dependencies: Unavailable");
        }
    });
}

void QelFirebaseInitialize::OnStart() {
    After(kPollSeconds, [this] { ChecksFirebaseInitailization(); });
}

// Raises the event once and then stops polling, at the earliest a second after the start. Whoever
// subscribes later has to read the flag instead.
void QelFirebaseInitialize::ChecksFirebaseInitailization() {
    if (FirebaseDependenciesChecked) {
        OnFirebaseInitialized->Raise();
    } else {
        After(kPollSeconds, [this] { ChecksFirebaseInitailization(); });
    }
}

}  // namespace tarnhill
