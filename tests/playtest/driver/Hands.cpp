/*
 * Finds the controls that the test driver works and moves its foot between the pedals. The
 * searches run afresh on each call and give null when nothing matches. Press keeps the pedal state
 * and leaves the touching or typing to the derived class.
 */
#include "playtest/driver/Hands.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Selectable.h"
#include "game/level/hud/UIManager.h"
#include "game/vehicle/controls/Blinkers.h"
#include "game/vehicle/controls/DrivingButtons.h"

namespace tarnhill {
namespace {

template <class Control, class Test>
SceneObject* OnHud(Test matches) {
    if (!UIManager::ui) return nullptr;
    for (Control* control : UIManager::ui->onScreenUIPanel->GetAllInChildren<Control>()) {
        if (matches(*control)) return &control->Owner();
    }
    return nullptr;
}

}  // namespace

SceneObject* Hands::ControlNamed(std::string_view name) {
    // Names first: the city has tens of thousands of components, and testing the type of each took the longest.
    for (SceneObject* root : Scenes::AllRoots()) {
        if (!root->ActiveSelf()) continue;
        for (SceneObject* object : root->Subtree(Search::Active)) {
            if (object->name != name) continue;
            for (Component* component : object->Components()) {
                const auto* control = dynamic_cast<const Selectable*>(component);
                // A control of the right name that can't be used now doesn't end the search, as
                // another may share the name.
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

SceneObject* Hands::PedalButton(Pedal pedal) {
    return OnHud<DrivingButtons>(
        [pedal](const DrivingButtons& button) { return pedal == Pedal::Brake ? button.isBrake : button.isAcce; });
}

// Takes one step a call, so it has to be called again until the pedal is reached: from Accelerator
// to Brake, the first call lifts and the second presses. A step that fails leaves `pressed` as it
// was, and the next call repeats it.
void Hands::Press(Pedal pedal) {
    if (pedal == pressed) return;
    if (pressed != Pedal::None) {
        if (LiftFoot(pressed)) pressed = Pedal::None;
        return;
    }
    if (PutFootOn(pedal)) pressed = pedal;
}

}  // namespace tarnhill
