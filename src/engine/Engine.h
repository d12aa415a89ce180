#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Product.h"
#include "engine/device/Window.h"

namespace tarnhill {

struct EngineSettings {
    ProductNames product;
    std::string dataFolder;
    std::string cacheFolder;    ///< For what the device can make again, such as compiled shaders; empty keeps none.
    std::string server;         ///< Empty for the bundled server.
    float webTimeoutScale = 1;  ///< Multiplies the time limit of every web request.
    Window::Settings window;
    bool offline = false;
    bool development = false;
    std::uint64_t seed = 1;
};

/// One launch of the engine: it owns the scenes and the device services, and runs frames. One exists at a time.
class Engine {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the data folder can't be used.
    explicit Engine(const EngineSettings& settings);
    /// Quits: tells every component, destroys the scenes and commits the store.
    ~Engine();

    /// Advances the game by one frame that took `realSeconds`.
    void Step(float realSeconds);
    /// Draws the current state into the window's framebuffer.
    void Draw();

    /// The app goes to the background or returns. Going commits the store.
    void SetPaused(bool paused);
    bool IsPaused() const;
    void SetFocused(bool focused);
    bool WantsToQuit() const;
    bool HasOpenWebRequests() const;
    /// Between frames: blocks until no request waits for the network, for `seconds` at most.
    void WaitForWebRequests(float seconds);

private:
    struct Systems;
    std::unique_ptr<Systems> systems;
};

}  // namespace tarnhill
