/*
 * Turns a person's gestures into input events and steps the simulation so that the game sees them.
 * Controls are found by label through ScreenReader and pressed once they hold still, and finger
 * gestures all end in Touch. Waiting is done by running frames, and when it fails the exception
 * lists what the screen has.
 */
#include "playtest/ScriptedPlayer.h"

#include <fmt/core.h>

#include "content/theme/Motion.h"
#include "engine/core/Scenes.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "playtest/ScreenReader.h"

namespace tarnhill {
namespace {

constexpr int kFinger = 50;
constexpr float kPatienceSeconds = 6;

// Scripts measure y from the top, the game from the bottom: on an 800 by 600 screen (0.25, 0.25)
// becomes (200, 450).
Vec2 ToPixels(Vec2 point) { return Vec2{point.x, 1 - point.y} * Screen::Size(); }

/// A control with that very name comes before one that only shows such a text, and the topmost before the others.
std::optional<Vec2> Locate(std::string_view label, std::string& problem) {
    std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
    std::erase_if(controls, [&](const auto& control) { return !control.IsCalled(label); });
    // The best match ends up last. Being reachable weighs more than having the exact name, and the
    // stable sort keeps drawing order among equals, so the topmost wins.
    std::ranges::stable_sort(controls, {}, [&](const auto& control) {
        return std::pair(control.point.has_value(), control.object->name == label);
    });
    problem = controls.empty() ? "isn't there" : controls.back().obstacle;
    return controls.empty() ? std::nullopt : controls.back().point;
}

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason + "; the screen has:\n" + ScreenReader::Describe());
}

}  // namespace

void ScriptedPlayer::Hold(std::string_view label, float seconds) {
    constexpr float kSettledWithin = 3;  // Pixels a frame.
    std::optional<Vec2> point;
    std::string problem;
    const auto isReady = [&] {
        // Keeps the new position and compares it with the one from the look before, so at least
        // two looks in a row must find the control.
        const std::optional<Vec2> before = std::exchange(point, Locate(label, problem));
        return point && before && Distance(*point, *before) < kSettledWithin && !Theme::Entrance::AnyPlaying();
    };
    session.RunUntil(isReady, kPatienceSeconds);
    // Only a control out of reach fails. One that is still moving when the time is up is pressed
    // where it was last seen.
    if (!point) Fail(fmt::format("the control \"{}\" {}", label, problem));
    Touch(*point, *point, seconds);
}

void ScriptedPlayer::TapAt(Vec2 point, float seconds) { Drag(point, point, seconds); }
void ScriptedPlayer::Drag(Vec2 from, Vec2 to, float seconds) { Touch(ToPixels(from), ToPixels(to), seconds); }

void ScriptedPlayer::Touch(Vec2 fromPixel, Vec2 toPixel, float seconds) {
    InputFeed::FingerDown(kFinger, fromPixel);
    session.Step();
    // A tap of 0 seconds gives no moves, so nothing is divided by zero and the finger is down for
    // the one step above. Otherwise the last move lands exactly on the end point.
    const int frames = RoundToInt(seconds / Simulation::kFrameSeconds);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(kFinger, Lerp(fromPixel, toPixel, static_cast<float>(frame) / frames));
        session.Step();
    }
    InputFeed::FingerUp(kFinger);
    session.Step(2);
}

void ScriptedPlayer::HoldKey(Key key, float seconds) {
    InputFeed::SetKey(key, true);
    // Held for at least one frame, or a press of 0 seconds would go by unseen.
    session.RunFor(std::max(seconds, Simulation::kFrameSeconds));
    InputFeed::SetKey(key, false);
    session.Step(2);
}

void ScriptedPlayer::Type(std::string_view text) {
    InputFeed::TypeText(text);
    session.Step();
}

void ScriptedPlayer::Back() { HoldKey(Key::Escape); }

void ScriptedPlayer::Expect(std::string_view text) {
    if (!session.RunUntil([&] { return ScreenReader::Shows(text); }, kPatienceSeconds)) {
        Fail(fmt::format("the text \"{}\" isn't shown", text));
    }
}

void ScriptedPlayer::WaitFor(std::string_view scene) {
    if (!session.WaitForScene(scene)) Fail(fmt::format("the scene \"{}\" didn't load", scene));
}

void ScriptedPlayer::Open(std::string_view scene) {
    Scenes::Load(scene);
    // Lets the load begin; otherwise a scene that is already open could pass the wait at once.
    session.Step();
    WaitFor(scene);
}

}  // namespace tarnhill
