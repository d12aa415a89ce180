#pragma once

#include <string>

#include "app/Options.h"

/// The commands of `playtest` that use the screen. Each throws `std::runtime_error` with the reason for a failure.
namespace tarnhill {

/// What the script's first line, "# options: ...", adds to the command line.
std::string OptionsOfScript(const std::string& file);
void RunScript(const Options& options, const std::string& file);

struct ScreensRequest {
    std::string folder;
    std::string language = "English";
    std::string only;  ///< A part of the names of the pictures that are wanted; empty for all.
};
/// Saves a picture of every scene and dialog, and checks their texts.
void PhotographScreens(const Options& options, const ScreensRequest& request);

/// Plays at random from the launch, and prints the scenes that it reached.
void RunMonkey(const Options& options, int frames);

}  // namespace tarnhill
