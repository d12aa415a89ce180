#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "playtest/Session.h"

namespace tarnhill {

/// Plays through the screen, as a person would. It waits a few seconds for what it is told to use or to see, and
/// then throws `std::runtime_error` with the reason. A label is a control's object name or a text on it.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Session& game) : session(game) {}

    void Tap(std::string_view label) { Hold(label, 0); }
    void Hold(std::string_view label, float seconds);
    /// Points run from (0, 0) at the top left of the screen to (1, 1).
    void TapAt(Vec2 point, float seconds = 0);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void HoldKey(Key key, float seconds = 0);
    void Type(std::string_view text);
    void Back();

    void Expect(std::string_view text);
    void WaitFor(std::string_view scene);
    /// Loads a scene as a button would, and waits for it.
    void Open(std::string_view scene);

    Session& session;

private:
    void Touch(Vec2 fromPixel, Vec2 toPixel, float seconds);
};

}  // namespace tarnhill
