#pragma once

#include <string>

#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// The outcome of the last level, as the older end screens read it.
struct GameData {
    static inline PerLaunch<bool> levelWon{false};
    static inline PerLaunch<bool> canPark{true};
    static inline PerLaunch<int> level{1};
    static inline PerLaunch<std::string> reasonToLose;

    static void ClearLevelData();
    static bool shouldAttemptLogin();
    static void SetShouldAttemptLogin(bool value);
};

}  // namespace tarnhill
