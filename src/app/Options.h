#pragma once

#include <string>

#include "engine/Engine.h"

namespace CLI {
class App;
}

namespace tarnhill {

/// The names by which the desktop, the window and the local network know the game.
ProductNames GameProduct();

/// How a launch is set up.
struct Options {
    EngineSettings engine{.product = GameProduct()};
    std::string scene;         ///< Opened once the services are up; development mode only.
    std::string notification;  ///< The JSON data of the push message that opened the app.
};

/// Declares the options that the game and the scripted player share.
void AddOptions(CLI::App& commandLine, Options& options);

}  // namespace tarnhill
