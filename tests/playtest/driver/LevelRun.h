#pragma once

#include <string>

#include "playtest/Session.h"

namespace tarnhill {

struct DriveOptions {
    bool careless = false;
    bool keys = false;        ///< As a person at a keyboard: keys only, 0.3 s late, no press shorter than 0.1 s.
    bool trace = false;       ///< Prints the driver's state twice a second, and every banner, message and crash.
    std::string shotsFolder;  ///< Gets a picture of the first page, and one every so often along the route.
};

struct LevelResult {
    int level = 0;
    bool won = false;
    int stars = 0;
    int rules = 0;
    int broken = 0;
    int penalties = 0;  ///< Penalty banners shown.
    int crashes = 0;    ///< Including those that cost no health.
    float seconds = 0;
    std::vector<std::string> reasons;  ///< Of the penalty banners, each once.
    std::vector<std::string> remarks;  ///< What the instructor said.
    std::string failure;               ///< Why it wasn't won.

    std::string ToJson() const;
};

/// In a booted game: selects the level, and the car if one is named, and loads it as its button would.
void StartLevel(Session& session, int number, const std::string& car = {});
/// Lets the test driver play the level that is running or loading, until it is won or lost or the car is stuck.
LevelResult DriveLevel(Session& session, const DriveOptions& options = {});

}  // namespace tarnhill
