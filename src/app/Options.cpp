/*
 * Declares the launch options and checks their values. Options are bound by reference to fields of
 * Options, so the values arrive when the caller parses, and both arguments of AddOptions must live
 * until then. A refused value ends parsing with an error in the form set by the failure message.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/net/Web.h"

namespace tarnhill {
namespace {

void ReadSize(const std::string& text, Window::Settings& window) {
    constexpr int kShortestSide = 200, kLongestSide = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // Text that ParseInt can't read becomes 0, which the test against kShortestSide then refuses.
    window.width = ParseInt(sides.front()).value_or(0);
    window.height = ParseInt(sides.back()).value_or(0);
    // Sorting the sides lets one test serve wide and tall windows. The count of parts is needed as
    // well: "800" splits into one part, which is both front and back and would pass as 800x800.
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    if (sides.size() != 2 || shorter < kShortestSide || longer > kLongestSide) {
        throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
    }
}

// CLI11 takes an empty string from a check as approval, and other text as the error to show.
std::string CheckServer(const std::string& url) {
    return Web::IsWebAddress(url) ? "" : "expected an http or https address";
}

std::string CheckNotification(const std::string& text) {
    const auto data = Json::Parse(text);
    return data && data->IsObject() ? "" : "expected a JSON object";
}

}  // namespace

ProductNames GameProduct() {
    return {.title = "Tarnhill Driving School", .folder = "tarnhill", .broadcastKey = "Tarnhill/1"};
}

void AddOptions(CLI::App& commandLine, Options& options) {
    EngineSettings& engine = options.engine;
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "error: " + std::string(error.what()) + "\n"; });
    commandLine.add_option("--data-dir", engine.dataFolder, "Folder for the save and downloads")->type_name("DIR");
    commandLine.add_option("--cache-dir", engine.cacheFolder, "Folder for compiled shaders, which may be deleted")
        ->type_name("DIR");
    commandLine.add_option("--server", engine.server, "Content server to use in place of the bundled one")
        ->type_name("URL")
        ->check(CheckServer);
    commandLine.add_flag("--offline", engine.offline, "Behave as a device with no network");
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, engine.window); }, "Window size (1280x720)")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", engine.window.fullscreen, "Fill the screen");
    commandLine.add_option("--notification", options.notification, "Start as if this push message had been tapped")
        ->type_name("JSON")
        ->check(CheckNotification);
    CLI::Option* dev =
        commandLine.add_flag("--dev", engine.development, "Development mode: shortcuts, test scenes, log");
    // Without --dev, giving --scene is a parse error.
    commandLine.add_option("--scene", options.scene, "Open this scene")->type_name("NAME")->needs(dev);
}

}  // namespace tarnhill
