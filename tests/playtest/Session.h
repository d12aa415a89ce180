#pragma once

#include <memory>
#include <string_view>

#include "app/App.h"
#include "support/Simulation.h"
#include "support/TempFolder.h"

namespace tarnhill {

/// The whole game with no window, on a simulated clock. Unless the options name a data folder it has an empty one.
class Session : public Simulation {
public:
    explicit Session(Options launchOptions = {});

    /// Starts the game with whatever `options` now says, quitting it first when it runs. No frame has run yet.
    void Launch();
    void Quit() { app.reset(); }
    Engine& GetEngine() override;
    /// False when the scene still isn't loaded after `timeoutSeconds`.
    bool WaitForScene(std::string_view scene, float timeoutSeconds = 60);
    /// Launches the game and runs it up to the title, by when every service is up. Throws when it doesn't get there.
    void Boot();
    /// Throws `std::runtime_error` with the errors that the game has logged since the last call, if any.
    void ThrowIfErrors();

    Options options;

private:
    TempFolder ownDataFolder;
    std::unique_ptr<App> app;
};

}  // namespace tarnhill
