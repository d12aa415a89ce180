#pragma once

#include <functional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill::Vantrel {

/// The calls that the framework makes into the game. The game fills them in at every launch.
struct GameHooks {
    /// The pause window's buttons. `exitLevel` also has to leave the level's scene.
    std::function<void()> pauseResume = [] {};
    std::function<void()> pauseRestart = [] {};
    std::function<void()> pauseExitLevel = [] {};
    /// The back key went down in a scene whose `OnEscapeLoadScene` names no scene.
    std::function<void()> backButtonPressed = [] {};
    /// A named analytics event with an object of values.
    std::function<void(const std::string& name, const Json& values)> customEvent = [](auto&, auto&) {};
};

inline PerLaunch<GameHooks> gameHooks;

}  // namespace tarnhill::Vantrel
