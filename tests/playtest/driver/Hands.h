#pragma once

#include <string_view>

#include "content/city/RoadNetwork.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

enum class Pedal { None, Accelerator, Brake };

/// How the test driver works the on-screen controls: with fingers, or with keys.
class Hands {
public:
    virtual ~Hands() = default;

    /// Call before the driver decides anything in a frame.
    virtual void BeginFrame() = 0;
    /// False when the hand that taps is busy, or the control is absent or can't be reached.
    virtual bool Tap(SceneObject* control) = 0;
    /// From -1, full left, to 1.
    virtual void TurnWheelTo(float share) = 0;
    /// A change from one pedal to the other lifts the foot first, for a frame at least, as a person's does.
    void Press(Pedal pedal);
    /// The pedal that the driver means to have pressed.
    Pedal Pressed() const { return pressed; }
    virtual void LetGo() = 0;

    /// The visible control with this object name, or null.
    static SceneObject* ControlNamed(std::string_view name);
    static SceneObject* IndicatorButton(City::Turn side);
    static SceneObject* PedalButton(Pedal pedal);

private:
    /// Each is false when it can't be done now, so that it is tried again.
    virtual bool PutFootOn(Pedal pedal) = 0;
    virtual bool LiftFoot(Pedal pedal) = 0;

    Pedal pressed = Pedal::None;
};

}  // namespace tarnhill
