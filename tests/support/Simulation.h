#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// Runs an engine on a simulated clock, which keeps to real time only while a request waits for the network.
class Simulation {
public:
    static constexpr float kFrameSeconds = 1.f / 30;

    virtual ~Simulation() = default;
    virtual Engine& GetEngine() = 0;

    void Step(int frames = 1);
    /// Seconds of the simulated real time, whatever the time scale.
    void RunFor(float seconds);
    /// False when `done` still isn't true after `timeoutSeconds`.
    bool RunUntil(const std::function<bool()>& done, float timeoutSeconds = 30);
    /// Draws the current frame into a PNG file.
    void Shot(const std::string& file);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    bool HasErrors() const { return !errors.empty(); }
    /// True when a line of any level, in any launch so far, contained `text`.
    bool HasLogged(std::string_view text) const { return CountLogged(text) > 0; }
    /// How many lines, in every launch so far, contained `text`.
    int CountLogged(std::string_view text) const;

    Event<> afterFrame;
    /// Owns the test's own subscriptions, which end with it.
    const Object subscriptions;

protected:
    /// Call it as soon as an engine has started: listens to the log and sets the calendar, which starts at noon on
    /// a fixed day and runs on across relaunches.
    void OnLaunched();

private:
    std::vector<std::string> errors;
    std::vector<std::string> logged;
    double elapsedSeconds = 0;
};

}  // namespace tarnhill
