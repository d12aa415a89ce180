#pragma once

#include <memory>

namespace tarnhill {

struct ScheduledTask;

/// A handle to a timed call or a running routine. Dropping or overwriting the handle doesn't cancel anything.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<ScheduledTask> scheduled) : task(std::move(scheduled)) {}

    /// Does nothing when the handle is empty or the work is over.
    void Cancel();
    bool IsPending() const;

private:
    std::weak_ptr<ScheduledTask> task;
};

}  // namespace tarnhill
