/*
 * Owns one running game and replaces it on each launch, while the options and the data folder
 * outlive it. A relaunch thus finds the same folder again.
 */
#include "playtest/Session.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"

namespace tarnhill {

Session::Session(Options launchOptions) : options(std::move(launchOptions)) {
    options.engine.window.headless = true;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = ownDataFolder.Path();
}

void Session::Launch() {
    // The old game must be gone before the new one is built, as make_unique would otherwise
    // construct it while the old one still exists.
    Quit();
    app = std::make_unique<App>(options);
    OnLaunched();
}

Engine& Session::GetEngine() {
    if (!app) throw std::logic_error("the game isn't running");
    return app->GetEngine();
}

bool Session::WaitForScene(std::string_view scene, float timeoutSeconds) {
    return RunUntil([&] { return Scenes::IsLoaded(scene); }, timeoutSeconds);
}

void Session::ThrowIfErrors() {
    if (HasErrors()) throw std::runtime_error("the game logged: " + Join(TakeErrors(), "; "));
}

void Session::Boot() {
    Launch();
    if (!WaitForScene("Intro")) throw std::runtime_error("the game didn't reach the title");
}

}  // namespace tarnhill
