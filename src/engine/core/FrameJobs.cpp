#include "engine/core/FrameJobs.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace tarnhill {
namespace {

struct Running {
    std::vector<std::thread> threads;
    /// Held here too, so that the jobs, and whatever they hold, go on this thread when joined.
    std::vector<std::unique_ptr<std::vector<std::function<void()>>>> batches;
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
    const auto* batch =
        Started().batches.emplace_back(std::make_unique<std::vector<std::function<void()>>>(std::move(jobs))).get();
    for (std::size_t first = 0; first < std::min(threads, batch->size()); ++first) {
        Started().threads.emplace_back([batch, first, threads] {
            for (std::size_t i = first; i < batch->size(); i += threads) (*batch)[i]();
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
