#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

/// A timed call or a suspended routine.
struct ScheduledTask {
    Ref<Component> owner;
    Wait::Kind waitingFor = Wait::Kind::GameTime;
    double due = 0;
    long notBeforeFrame = 0;
    bool ended = false;

    std::function<void()> call;
    float interval = 0;  ///< Above 0 for a call that repeats.

    Routine routine;
    std::coroutine_handle<> resumePoint;  ///< The innermost of the routines that await each other.

    bool IsRoutine() const { return !call; }
    bool IsOver() const { return ended || !owner; }
};

/// Runs the components' timed calls and routines. Ending one only marks it, since it may be the one that is running.
class Scheduler {
public:
    enum class Moment { PhysicsStep, BeforeFrame, AfterFrame, EndOfFrame };

    Timer AddCall(Component& owner, float delay, float interval, std::function<void()> call);
    Timer Start(Component& owner, Routine routine);
    void EndWhere(const std::function<bool(const ScheduledTask&)>& condition);
    /// Records what the running routine waits for.
    void Suspend(const Wait& wait, std::coroutine_handle<> resumePoint);

    void Run(Moment moment);
    /// Frees what is over. Never call it from within a task.
    void Sweep();

private:
    static bool IsDue(const ScheduledTask& task, Moment moment);
    static void Call(ScheduledTask& task);
    void Resume(ScheduledTask& task);

    std::vector<std::shared_ptr<ScheduledTask>> tasks;
    ScheduledTask* running = nullptr;
};

}  // namespace tarnhill
