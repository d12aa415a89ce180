/*
 * Plays the game at random, to find errors that no scripted path meets. A loop picks one action
 * after another and lets some frames pass, until the frame budget is used up or an error is
 * logged. A callback after each frame counts the frames and collects the names of the loaded
 * scenes, including frames that pass inside an action. The random stream is seeded from the
 * options.
 */
#include <fmt/core.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Screen.h"
#include "playtest/Commands.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScriptedPlayer.h"

namespace tarnhill {
namespace {

class Monkey {
public:
    explicit Monkey(const Options& options) : session(options), player(session), random(options.engine.seed) {
        session.afterFrame.Subscribe(&session.subscriptions, [this] {
            ++framesPlayed;
            for (const Scene* scene : Scenes::Loaded()) reached.insert(scene->Name());
        });
    }

    void Play(int frames) {
        session.Launch();
        // The budget is checked between actions, so a long press or drag can run past it.
        while (framesPlayed < frames && !session.HasErrors()) {
            Act();
            session.Step(random.Range(0, 12));
            // A game that asks to quit is launched again, and the count and the scenes reached
            // carry on.
            if (session.GetEngine().WantsToQuit()) session.Launch();
        }
        fmt::print("reached in {} frames: {}\n", framesPlayed, Join({reached.begin(), reached.end()}, ", "));
        // Quitting comes before the last look at the errors, so those logged on the way out count
        // too.
        session.Quit();
        if (session.HasErrors()) fmt::print("the last control tapped: {}\n", lastControl);
        session.ThrowIfErrors();
    }

private:
    Vec2 Anywhere() { return {random.Value(), random.Value()}; }

    /// Mostly it aims at controls, or it would seldom leave a screen.
    void Act() {
        const float roll = random.Value();
        // The limits are cumulative: 62% controls, 16% blind taps, 17% drags, 3% back, and the
        // remaining 2% leaving the game.
        if (roll < 0.62f) return TapAControl();
        if (roll < 0.78f) return player.TapAt(Anywhere());
        if (roll < 0.95f) return player.Drag(Anywhere(), Anywhere(), random.Range(0.1f, 0.8f));
        if (roll < 0.98f) return player.Back();
        LeaveAndReturn();
    }

    void TapAControl() {
        std::vector<ScreenReader::Control> controls = ScreenReader::Controls();
        // Going back as often as forward, it would never get through a level's first pages.
        const bool mayGoBack = random.Chance(0.15f);
        std::erase_if(controls,
                      [&](const auto& control) { return !control.point || (!mayGoBack && control.IsCalled("Back")); });
        // One frame still has to pass here, or a screen without controls would add nothing to the
        // count.
        if (controls.empty()) return session.Step();
        const ScreenReader::Control& control = random.Pick(controls);
        const Vec2 share = *control.point / Screen::Size();
        // The path is stored before the tap, which may destroy the control.
        lastControl = control.object->Path();
        // The player counts y from the other edge than the control's point does: a point at 0.75
        // of the height is tapped at 0.25. One tap in five is a long press.
        player.TapAt({share.x, 1 - share.y}, random.Chance(0.2f) ? random.Range(0.2f, 3.f) : 0);
    }

    void LeaveAndReturn() {
        Engine& engine = session.GetEngine();
        engine.SetFocused(false);
        engine.SetPaused(true);
        engine.SetPaused(false);
        engine.SetFocused(true);
    }

    // The order matters: `player` is built from `session`, so `session` must be declared first.
    Session session;
    ScriptedPlayer player;
    RandomStream random;
    int framesPlayed = 0;
    std::set<std::string> reached;
    std::string lastControl;
};

}  // namespace

void RunMonkey(const Options& options, int frames) { Monkey(options).Play(frames); }

}  // namespace tarnhill
