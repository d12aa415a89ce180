/*
 * Passes a component's requests on to the world, which keeps the timed calls and routines of all
 * components in one task list.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace tarnhill {

void Component::SetEnabled(bool value) {
    // The new value is stored before the world looks at it, and setting the same value again does
    // nothing.
    if (std::exchange(enabled, value) != value) World::Get().Refresh(*this);
}

void Component::Destroy() { World::Get().Doom(*this); }

Timer Component::After(float seconds, std::function<void()> call) {
    return World::Get().Tasks().AddCall(*this, seconds, 0, std::move(call));
}

Timer Component::Every(float firstDelay, float interval, std::function<void()> call) {
    return World::Get().Tasks().AddCall(*this, firstDelay, interval, std::move(call));
}

void Component::CancelTimers() {
    // Routines share the list and the owner, so they are left out here by kind.
    World::Get().Tasks().EndWhere(
        [this](const ScheduledTask& task) { return task.owner == this && !task.IsRoutine(); });
}

Timer Component::StartRoutine(Routine routine) {
    if (doomed || !owner->ActiveInHierarchy()) return {};
    return World::Get().Tasks().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    World::Get().Tasks().EndWhere([this](const ScheduledTask& task) { return task.owner == this && task.IsRoutine(); });
}

}  // namespace tarnhill
