/*
 * Derives scale, position, turn and alpha from the real clock instead of adding up steps, so a
 * slow frame causes no drift. An entrance runs as a routine that ends; the other animations set
 * their value anew each frame. Two that write the same property of one object would overwrite each
 * other.
 */
#include "content/theme/Motion.h"

#include "engine/core/PerLaunch.h"
#include "engine/ui/Canvas.h"

namespace tarnhill::Theme {
namespace {

PerLaunch<float> lastEntranceEnds{0};

/// Overshoots a little before it settles at 1.
float EaseOutBack(float t) {
    constexpr float kOvershoot = 1.5f;
    const float left = t - 1;
    // Gives 0 at t = 0, peaks at 1.08 at t = 0.6 and ends at exactly 1.
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

float Wave(float period) { return std::sin(Time::RealNow() * 2 * kPi / period); }

}  // namespace

bool Entrance::AnyPlaying() { return Time::RealNow() < lastEntranceEnds; }

void Entrance::OnEnable() {
    if (!Sibling<CanvasGroup>()) Owner().Add<CanvasGroup>();
    StopRoutines();
    StartRoutine(Play());
}

Routine Entrance::Play() {
    const float start = Time::RealNow() + delay;
    // Keeps the latest end of all entrances, so a short one cannot cut a longer one's time.
    lastEntranceEnds = std::max(*lastEntranceEnds, start + duration);
    while (Time::RealNow() < start + duration) {
        // During the delay the alpha clamps to 0, which keeps the element unseen until its turn.
        Show(InverseLerp(start, start + duration, Time::RealNow()));
        co_await NextFrame();
    }
    Show(1);
}

void Entrance::Show(float progress) {
    const float eased = EaseOutBack(progress);
    Sibling<CanvasGroup>()->alpha = Clamp01(progress * 2);
    if (fromScale != 1) Owner().SetLocalScale(Vec3{fromScale + (1 - fromScale) * eased});
    if (fromOffset != Vec2{}) Owner().SetLocalPosition({fromOffset * (1 - eased), 0});
}

void Pulse::OnFrame() { Owner().SetLocalScale(Vec3{1 + amount * (Wave(period) + 1) / 2}); }
void Pulse::OnDisable() { Owner().SetLocalScale(Vec3{1}); }
void Spin::OnFrame() { Owner().SetLocalEulerAngles({0, 0, -Repeat(Time::RealNow() * degreesPerSecond, 360)}); }
void Bob::OnFrame() { Owner().SetLocalPosition({reach * Wave(period), 0}); }

}  // namespace tarnhill::Theme
