#include "playtest/driver/Hands.h"

#include <utility>

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/controls/Blinkers.h"
#include "game/vehicle/controls/DrivingButtons.h"
#include "game/vehicle/controls/Steering.h"

namespace tarnhill {
namespace {

constexpr int kWheelFinger = 11;
constexpr int kPedalFinger = 12;
constexpr int kTapFinger = 13;

Vec2 MiddleOf(SceneObject& control) { return RectTransform::Of(control).ScreenCenter(); }

template <class Control, class Test>
SceneObject* OnHud(Test matches) {
    if (!UIManager::ui) return nullptr;
    for (Control* control : UIManager::ui->onScreenUIPanel->GetAllInChildren<Control>()) {
        if (matches(*control)) return &control->Owner();
    }
    return nullptr;
}

}  // namespace

void Hands::BeginFrame() {
    if (std::exchange(tapping, false)) InputFeed::FingerUp(kTapFinger);
    if (restFrames > 0) --restFrames;
}

bool Hands::Tap(SceneObject* control) {
    constexpr int kFramesPerTap = 4;
    if (restFrames > 0 || !control || !control->ActiveInHierarchy()) return false;
    const Vec2 point = MiddleOf(*control);
    if (EventSystem::PressTarget(point) != control) return false;
    InputFeed::FingerDown(kTapFinger, point);
    tapping = true;
    restFrames = kFramesPerTap;
    return true;
}

void Hands::TurnWheelTo(float share) {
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
    gripAngle +=
        Clamp((Clamp(share, -1, 1) - wheel->GetAngle()) * wheel->maximumSteeringAngle, -kFastestTurn, kFastestTurn);
    InputFeed::FingerMove(kWheelFinger, grip());
}

void Hands::Press(Pedal pedal) {
    if (pedal == pressed) return;
    if (pressed != Pedal::None) {
        InputFeed::FingerUp(kPedalFinger);
        pressed = Pedal::None;
        return;
    }
    const auto isIt = [pedal](const DrivingButtons& button) {
        return pedal == Pedal::Brake ? button.isBrake : button.isAcce;
    };
    if (SceneObject* button = OnHud<DrivingButtons>(isIt)) {
        InputFeed::FingerDown(kPedalFinger, MiddleOf(*button));
        pressed = pedal;
    }
}

void Hands::LetGo() {
    BeginFrame();
    Press(Pedal::None);
    if (std::exchange(onWheel, false)) InputFeed::FingerUp(kWheelFinger);
}

SceneObject* Hands::ControlNamed(std::string_view name) {
    // Names first: the city has tens of thousands of components, and testing the type of each took the longest.
    for (SceneObject* root : Scenes::AllRoots()) {
        if (!root->ActiveSelf()) continue;
        for (SceneObject* object : root->Subtree(Search::Active)) {
            if (object->name != name) continue;
            for (Component* component : object->Components()) {
                const auto* control = dynamic_cast<const Selectable*>(component);
                if (control && control->IsInteractable()) return object;
            }
        }
    }
    return nullptr;
}

SceneObject* Hands::IndicatorButton(City::Turn side) {
    const BlinkerType type = side == City::Turn::Left ? BlinkerType::Left : BlinkerType::Right;
    return OnHud<Blinkers>([type](const Blinkers& button) { return button.myType == type; });
}

}  // namespace tarnhill
