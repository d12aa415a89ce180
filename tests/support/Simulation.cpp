/*
 * Drives an engine in fixed frames of a thirtieth of a second and gathers what it logs. RunFor and
 * RunUntil both go through Step, which keeps the elapsed time that OnLaunched uses to carry the
 * calendar over a relaunch.
 */
#include "support/Simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

constexpr std::size_t kMostLinesKept = 20000;

}  // namespace

void Simulation::OnLaunched() {
    Calendar::Set(DateTime::From({2026, 3, 2, 12}) + TimeSpan::FromSeconds(elapsedSeconds));
    Log::OnMessage().Subscribe(&subscriptions, [this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error) errors.push_back(message);
        // Drops the older half at once, so that a full list isn't shifted for each new line;
        // CountLogged no longer sees those lines.
        if (logged.size() == kMostLinesKept) logged.erase(logged.begin(), logged.begin() + kMostLinesKept / 2);
        logged.push_back(message);
    });
}

void Simulation::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        GetEngine().WaitForWebRequests(kFrameSeconds);
        GetEngine().Step(kFrameSeconds);
        elapsedSeconds += kFrameSeconds;
        afterFrame.Raise();
    }
}

void Simulation::RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool Simulation::RunUntil(const std::function<bool()>& done, float timeoutSeconds) {
    // The condition is tested before the first frame and after the last, so a timeout of 0 still
    // checks it once.
    for (long left = std::lround(timeoutSeconds / kFrameSeconds); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Simulation::Shot(const std::string& file) {
    GetEngine().Draw();
    if (!Files::Write(file, Graphics::ReadScreen().EncodePng())) throw std::runtime_error("can't write " + file);
}

int Simulation::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace tarnhill
