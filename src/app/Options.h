#pragma once

#include <string>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace tarnhill {

/// How a launch is set up.
struct Options {
    EngineSettings engine;
    std::string scene;         ///< Opened once the services are up; development mode only.
    std::string notification;  ///< The JSON data of the push message that opened the app.
};

/// Declares the options that the game and the scripted player share.
void AddOptions(CLI::App& commandLine, Options& options);

}  // namespace tarnhill
