#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

namespace tarnhill {

/// One launch of the game: the engine with the content registered and the first scene asked for.
class App {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the game can't start.
    explicit App(const Options& options);

    Engine& GetEngine() { return engine; }
    /// Plays in the window, on the real clock, until the player quits.
    void Run();

private:
    void OnWindowSignal(Window::Signal signal);

    Engine engine;
    const Object windowListener;  ///< Ends the app's subscriptions to the window with it.
};

}  // namespace tarnhill
