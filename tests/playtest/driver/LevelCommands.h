#pragma once

#include <string>
#include <vector>

#include "playtest/driver/LevelRun.h"

namespace tarnhill {

struct LevelsRequest {
    std::vector<int> levels;  ///< Empty for every lesson and Extreme level.
    std::string car;
    DriveOptions drive;
};

/// Plays each level in a launch of its own and prints a JSON line for it. Throws `std::runtime_error` when the game
/// logs an error or, unless the driver is careless, when a level isn't won cleanly (at the keyboard: isn't won).
void PlayLevels(const Options& options, const LevelsRequest& request);

/// Drives a level twice, with and without drawing, and prints a JSON line of timings.
void Benchmark(Options options, int level);

}  // namespace tarnhill
