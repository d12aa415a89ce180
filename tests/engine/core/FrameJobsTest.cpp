#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/FrameJobs.h"

namespace tarnhill {
namespace {

TEST(FrameJobs, ALongJobHoldsBackNoneOfThoseAfterIt) {
    if (std::thread::hardware_concurrency() < 4) GTEST_SKIP() << "a single job thread runs them in turn";
    // The first job, like a large picture among icons, lasts until every other job has run. Had each thread been
    // given its share in advance, the jobs dealt to the first thread would wait behind it.
    constexpr int kJobs = 9;
    std::atomic<int> others = 0;
    bool othersRanMeanwhile = false;
    std::vector<std::function<void()>> jobs;
    jobs.emplace_back([&] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (others < kJobs - 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        othersRanMeanwhile = others == kJobs - 1;
    });
    for (int job = 1; job < kJobs; ++job) jobs.emplace_back([&] { ++others; });
    FrameJobs::Start(std::move(jobs));
    FrameJobs::Join();
    EXPECT_TRUE(othersRanMeanwhile);
    EXPECT_EQ(others, kJobs - 1);
}

}  // namespace
}  // namespace tarnhill
