/*
 * Timed calls and routines share one task list, and Run goes through it at each moment of the
 * frame, acting on the tasks that IsDue accepts. A routine runs until it awaits a Wait, which
 * reaches Suspend and records on the running task when to go on. Ended tasks stay in the list,
 * skipped, until Sweep drops them.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace tarnhill {
namespace {

/// Frame lengths are floats; without this, 30 frames of 1/30 s could fall just short of a second.
constexpr double kRounding = 1e-5;

}  // namespace

void Timer::Cancel() {
    if (auto scheduled = task.lock()) scheduled->ended = true;
}

bool Timer::IsPending() const {
    const auto scheduled = task.lock();
    return scheduled && !scheduled->IsOver();
}

void Wait::await_suspend(std::coroutine_handle<> routine) const { World::Get().Tasks().Suspend(*this, routine); }

Timer Scheduler::AddCall(Component& owner, float delay, float interval, std::function<void()> call) {
    // An empty call must not be stored, because a task without a call counts as a routine.
    if (!call) return {};
    auto task = std::make_shared<ScheduledTask>();
    task->owner = owner;
    task->due = Clock::Get().gameTime + delay;
    task->interval = interval;
    task->call = std::move(call);
    tasks.push_back(task);
    return Timer(task);
}

Timer Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.frame) return {};
    auto task = std::make_shared<ScheduledTask>();
    task->owner = owner;
    task->resumePoint = routine.frame;
    task->routine = std::move(routine);
    tasks.push_back(task);
    // The first stretch of the routine runs here, before the caller has its handle. The task is
    // already listed, so EndWhere can reach it from inside.
    Resume(*task);
    return Timer(task);
}

void Scheduler::EndWhere(const std::function<bool(const ScheduledTask&)>& condition) {
    for (auto& task : tasks) task->ended = task->IsOver() || condition(*task);
}

// Valid only while Resume is running a task, since `running` is null otherwise.
void Scheduler::Suspend(const Wait& wait, std::coroutine_handle<> resumePoint) {
    const Clock& clock = Clock::Get();
    const bool mayBeThisFrame = wait.kind == Wait::Kind::PhysicsStep || wait.kind == Wait::Kind::EndOfFrame;
    running->resumePoint = resumePoint;
    running->waitingFor = wait.kind;
    running->due = (wait.kind == Wait::Kind::RealTime ? clock.realTime : clock.gameTime) + wait.seconds;
    // Even a wait of 0 seconds begun in frame 10 ends in frame 11 at the earliest. Physics steps
    // and the frame's end may still come in frame 10.
    running->notBeforeFrame = mayBeThisFrame ? clock.frame : clock.frame + 1;
}

bool Scheduler::IsDue(const ScheduledTask& task, Moment moment) {
    const Clock& clock = Clock::Get();
    if (clock.frame < task.notBeforeFrame) return false;
    switch (task.waitingFor) {
        case Wait::Kind::PhysicsStep:
            return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame:
            return moment == Moment::EndOfFrame;
        case Wait::Kind::Frame:
            return moment == Moment::AfterFrame;
        case Wait::Kind::RealTime:
            return moment == Moment::AfterFrame && clock.realTime + kRounding >= task.due;
        case Wait::Kind::GameTime:
            return moment == (task.IsRoutine() ? Moment::AfterFrame : Moment::BeforeFrame) &&
                   clock.gameTime + kRounding >= task.due;
    }
    return false;
}

void Scheduler::Run(Moment moment) {
    // Tasks may add others as they run. The fixed count leaves those for a later Run, and the
    // index survives a reallocation of the list.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        ScheduledTask& task = *tasks[i];
        // IsOver comes before the owner is dereferenced, as it also covers an owner that is gone.
        if (!IsDue(task, moment) || task.IsOver() || World::IsDoomed(*task.owner)) continue;
        task.IsRoutine() ? Resume(task) : Call(task);
    }
}

void Scheduler::Call(ScheduledTask& task) {
    // Set before the call, so that a Cancel from inside it isn't overwritten.
    task.ended = task.interval <= 0;
    // Counted from the due time, not from now, so lateness doesn't add up: due at 1.0 with an
    // interval of 0.5 and run at 1.1, it is next due at 1.5.
    task.due += task.interval;
    World::RunHook(*task.owner, "timed call", task.call);
}

void Scheduler::Resume(ScheduledTask& task) {
    // A routine may start another one, which resumes inside this one. The outer task is put back
    // afterwards so that its next wait is recorded on itself.
    ScheduledTask* outer = std::exchange(running, &task);
    task.resumePoint.resume();
    running = outer;
    if (!task.routine.frame.done()) return;
    task.ended = true;
    World::RunHook(*task.owner, "routine", [&] { task.routine.await_resume(); });
}

void Scheduler::Sweep() {
    // Freed only after the list is whole again: a routine's locals may schedule more work as they go.
    std::vector<std::shared_ptr<ScheduledTask>> over;
    std::erase_if(tasks, [&](const auto& task) {
        if (task->IsOver()) over.push_back(task);
        return task->IsOver();
    });
}

}  // namespace tarnhill
