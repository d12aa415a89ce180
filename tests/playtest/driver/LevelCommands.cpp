/*
 * Plays levels from launch to result and reports them as JSON, either to judge the driving or to
 * time the game. Both ways give each run a new Session, boot it, start the level and let
 * DriveLevel play it. Errors that the game logs end the command at once, while levels driven badly
 * are gathered and thrown together at the end.
 */
#include "playtest/driver/LevelCommands.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>

#include "content/levels/LevelFile.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphics.h"

namespace tarnhill {
namespace {

class Stopwatch {
public:
    /// The seconds since the last lap.
    double Lap() {
        // Reading the clock once for both the end of this lap and the start of the next leaves no
        // time uncounted between them.
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void ThrowLoggedErrors(Session& session) {
    if (session.HasErrors()) throw std::runtime_error("the game logged: " + session.TakeErrors().front());
}

bool IsClean(const LevelResult& result) { return result.won && result.broken + result.penalties + result.crashes == 0; }

struct Timings {
    double loadSeconds = 0;
    std::vector<double> frameSeconds;

    // Divides the frames by their total time, so slow frames weigh as much as they last: frames of
    // 0.01 and 0.03 s give 50, not the 67 that averaging their two rates would.
    double FramesPerSecond() const {
        return frameSeconds.size() / std::reduce(frameSeconds.begin(), frameSeconds.end());
    }
};

Timings TimeLevel(const Options& options, int level, bool draws) {
    Session session(options);
    const auto finishFrame = [&] {
        if (!draws) return;
        session.GetEngine().Draw();
        Graphics::Finish();
    };
    session.Boot();
    finishFrame();  // A player has seen the title before any level loads.
    Timings timings;
    // Starts after the boot and the title, so that the load time covers just the level and its
    // first picture. The same watch then times the frames.
    Stopwatch watch;
    StartLevel(session, level);
    finishFrame();
    timings.loadSeconds = watch.Lap();

    const Object listener;
    session.afterFrame.Subscribe(&listener, [&] {
        finishFrame();
        timings.frameSeconds.push_back(watch.Lap());
    });
    const LevelResult result = DriveLevel(session);
    ThrowLoggedErrors(session);
    if (!result.won) throw std::runtime_error("the level wasn't won: " + result.failure);
    return timings;
}

}  // namespace

void PlayLevels(const Options& options, const LevelsRequest& request) {
    std::vector<int> levels = request.levels;
    if (levels.empty()) {
        levels = LevelFile::Numbers();
        std::erase(levels, LevelFile::kFreeDrive);
    }
    std::vector<std::string> failed;
    for (int level : levels) {
        Session session(options);
        session.Boot();
        try {
            StartLevel(session, level, request.car);
        } catch (const std::runtime_error&) {
            // What the game logged says more than the failure to load, so it is thrown in its
            // place if there is any.
            ThrowLoggedErrors(session);
            throw;
        }
        const LevelResult result = DriveLevel(session, request.drive);
        // Printed and flushed before the checks below, which may throw, so that the result of this
        // level isn't lost.
        fmt::print("{}\n", result.ToJson());
        std::fflush(stdout);
        // The win is complete only when the driver has got out.
        const bool reachedEnd = result.won && session.WaitForScene("InterimScreen", 20);
        ThrowLoggedErrors(session);
        if (result.won && !reachedEnd) throw std::runtime_error(fmt::format("no screen followed level {}", level));
        // A person at a keyboard may take a penalty now and then, but must win.
        const bool isGood = request.drive.keys ? result.won : IsClean(result);
        if (!request.drive.careless && !isGood) failed.push_back(std::to_string(level));
    }
    if (!failed.empty())
        throw std::runtime_error((request.drive.keys ? "not won: " : "not won cleanly: ") + Join(failed, " "));
}

void Benchmark(Options options, int level) {
    options.engine.window.width = 960;
    options.engine.window.height = 540;
    Timings drawn = TimeLevel(options, level, true);
    const Timings simulated = TimeLevel(options, level, false);

    // Sorted for the percentile below: of 1000 frames it takes index 990, which at most nine
    // exceed.
    std::ranges::sort(drawn.frameSeconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The memory is the peak of the process over both runs, and the division takes the KiB that
    // Linux reports to MiB. The last figure is game seconds simulated in a real second: with steps
    // of 0.02 s, 5000 a second would make 100.
    fmt::print(R"({{"fps":{:.1f},"p99_ms":{:.1f},"load_s":{:.2f},"rss_mib":{},"sim_speed":{:.0f}}})"
               "\n",
               drawn.FramesPerSecond(), 1000 * drawn.frameSeconds[drawn.frameSeconds.size() * 99 / 100],
               drawn.loadSeconds, usage.ru_maxrss / 1024, simulated.FramesPerSecond() * Simulation::kFrameSeconds);
}

}  // namespace tarnhill
