#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace tarnhill {

/// Independent jobs that a frame starts on other threads and waits for before it ends, so that none outlives the
/// frame. What a job reads must not change, and what it writes must not be read, until it is seen to be done.
class FrameJobs {
public:
    /// Runs `jobs` on a few threads, each taking the next job in the order given, so that the first are done first.
    static void Start(std::vector<std::function<void()>> jobs);
    /// Waits for every job started.
    static void Join();
};

/// Something made by a job for an object, which the main thread reads only once `Wait` has returned.
class FrameJob {
public:
    virtual ~FrameJob() = default;
    /// Throws what making it threw.
    void Wait() const;
    void Run();

private:
    virtual void Make() = 0;

    std::exception_ptr failure;
    std::promise<void> done;
    std::shared_future<void> ready = done.get_future().share();
};

/// The jobs of one kind that this frame started, each kept by the object that it is for until taken. What isn't
/// taken is let go as the frame ends.
template <class Job>
class JobsAhead {
public:
    /// Keeps `job` in `slot`, a field of `owner`, for `Start` to start.
    void Add(const void* owner, std::shared_ptr<Job>& slot, std::shared_ptr<Job> job) {
        slot = job;
        entries.push_back({owner, &slot, std::move(job)});
    }
    /// Starts those added since the last call.
    void Start() {
        std::vector<std::function<void()>> jobs;
        for (; started < entries.size(); ++started) jobs.emplace_back([job = entries[started].job] { job->Run(); });
        FrameJobs::Start(std::move(jobs));
    }
    /// Waits for them all, and empties the slots that still hold theirs.
    void Finish() {
        FrameJobs::Join();
        for (const Entry& entry : entries) {
            if (*entry.slot == entry.job) entry.slot->reset();
        }
        entries.clear();
        started = 0;
    }
    /// For an owner that goes, even once its job is taken: the list is read as the frame ends.
    void Forget(const void* owner) {
        if (!entries.empty()) std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner; });
        started = std::min(started, entries.size());
    }

private:
    struct Entry {
        const void* owner;
        std::shared_ptr<Job>* slot;
        std::shared_ptr<Job> job;
    };
    std::vector<Entry> entries;
    std::size_t started = 0;
};

}  // namespace tarnhill
