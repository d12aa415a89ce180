#include "engine/core/FrameJobs.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace tarnhill {
namespace {

/// Jobs started together. Each thread takes the next one not yet taken, so that one that draws long jobs doesn't
/// keep the frame waiting while the others stand idle: a frame's pictures and meshes differ in cost many times over.
struct Batch {
    explicit Batch(std::vector<std::function<void()>> all) : jobs(std::move(all)) {}
    std::vector<std::function<void()>> jobs;
    std::atomic<std::size_t> next{0};
};

struct Running {
    std::vector<std::thread> threads;
    /// Held here too, so that the jobs, and whatever they hold, go on this thread when joined.
    std::vector<std::unique_ptr<Batch>> batches;
};

Running& Started() {
    // Never destroyed: a thread still joinable at exit would end the process.
    static auto& running = *new Running;
    return running;
}

}  // namespace

void FrameJobs::Start(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) return;
    // Half of the processors: the rest draw. A software rasteriser's threads have little to do until the picture is
    // handed to them at the end of the frame, and a phone's graphics chip needs none.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
    Batch* batch = Started().batches.emplace_back(std::make_unique<Batch>(std::move(jobs))).get();
    for (std::size_t thread = 0; thread < std::min(threads, batch->jobs.size()); ++thread) {
        Started().threads.emplace_back([batch] {
            for (std::size_t i = batch->next++; i < batch->jobs.size(); i = batch->next++) batch->jobs[i]();
        });
    }
}

void FrameJob::Run() {
    try {
        Make();
    } catch (...) {
        failure = std::current_exception();
    }
    done.set_value();
}

void FrameJob::Wait() const {
    ready.wait();
    if (failure) std::rethrow_exception(failure);
}

void FrameJobs::Join() {
    for (std::thread& thread : Started().threads) thread.join();
    Started().threads.clear();
    Started().batches.clear();
}

}  // namespace tarnhill
