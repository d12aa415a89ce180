/*
 * Turns the driver's decisions into touches of three separate fingers, so that steering, a pedal
 * and a tap can overlap. A touch outlasts the call that starts it, so flags remember what is down,
 * and BeginFrame has to run each frame to end a tap and count down the rest after it. Press in the
 * base class decides when the pedal finger moves.
 */
#include "playtest/driver/Fingers.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

constexpr int kWheelFinger = 11;
constexpr int kPedalFinger = 12;
constexpr int kTapFinger = 13;

Vec2 MiddleOf(SceneObject& control) { return RectTransform::Of(control).ScreenCenter(); }

}  // namespace

void Fingers::BeginFrame() {
    if (std::exchange(tapping, false)) InputFeed::FingerUp(kTapFinger);
    if (restFrames > 0) --restFrames;
}

bool Fingers::Tap(SceneObject* control) {
    constexpr int kFramesPerTap = 4;
    if (restFrames > 0 || !control || !control->ActiveInHierarchy()) return false;
    const Vec2 point = MiddleOf(*control);
    // Anything lying over the control would take the touch instead, so the tap is refused and no
    // rest begins.
    if (EventSystem::PressTarget(point) != control) return false;
    InputFeed::FingerDown(kTapFinger, point);
    tapping = true;
    // A tap in frame 10 is lifted in frame 11, and the next can land in frame 14.
    restFrames = kFramesPerTap;
    return true;
}

void Fingers::TurnWheelTo(float share) {
    constexpr float kFastestTurn = 50;  // Degrees a frame.
    const Steering* wheel = UIManager::ui->steering();
    if (!wheel || !wheel->Owner().ActiveInHierarchy()) return;
    const RectTransform& picture = RectTransform::Of(wheel->UI_Element->Owner());
    const Vec2 middle = picture.ScreenCenter();
    const float radius = 0.28f * picture.ScreenRect().Size().y;
    const auto grip = [&] {
        return middle + radius * Vec2{std::sin(gripAngle * kDegToRad), std::cos(gripAngle * kDegToRad)};
    };
    if (!std::exchange(onWheel, true)) {
        gripAngle = 90;  // The wheel loses a movement that crosses its top or bottom.
        InputFeed::FingerDown(kWheelFinger, grip());
        return;
    }
    // Moves the finger by what the wheel still lacks, read back on each call, so errors don't add
    // up. Were the full turn 200 degrees, a share of 0.5 with the wheel at 0.1 would ask for 80
    // and get 50 now.
    gripAngle +=
        Clamp((Clamp(share, -1, 1) - wheel->GetAngle()) * wheel->maximumSteeringAngle, -kFastestTurn, kFastestTurn);
    InputFeed::FingerMove(kWheelFinger, grip());
}

bool Fingers::PutFootOn(Pedal pedal) {
    SceneObject* button = PedalButton(pedal);
    if (button) InputFeed::FingerDown(kPedalFinger, MiddleOf(*button));
    return button != nullptr;
}

bool Fingers::LiftFoot(Pedal /*pedal*/) {
    InputFeed::FingerUp(kPedalFinger);
    return true;
}

void Fingers::LetGo() {
    BeginFrame();
    Press(Pedal::None);
    if (std::exchange(onWheel, false)) InputFeed::FingerUp(kWheelFinger);
}

}  // namespace tarnhill
