#pragma once

#include <functional>
#include <vector>

namespace tarnhill {

/// Independent jobs that a frame starts on other threads and waits for before it ends, so that none outlives the
/// frame. What a job reads must not change, and what it writes must not be read, until it is seen to be done.
class FrameJobs {
public:
    /// Runs `jobs` on a few threads, each taking every nth job in the order given, so that the first are done first.
    static void Start(std::vector<std::function<void()>> jobs);
    /// Waits for every job started.
    static void Join();
};

}  // namespace tarnhill
