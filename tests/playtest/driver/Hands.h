#pragma once

#include <string_view>

#include "content/city/RoadNetwork.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

enum class Pedal { None, Accelerator, Brake };

/// The test driver's fingers on the screen: one on the wheel, one for the pedals and one that taps.
class Hands {
public:
    ~Hands() { LetGo(); }

    /// Ends the tap of the last frame.
    void BeginFrame();
    /// False when the tapping finger is busy, or the control is absent or covered.
    bool Tap(SceneObject* control);
    /// From -1, full left, to 1.
    void TurnWheelTo(float share);
    void Press(Pedal pedal);
    Pedal Pressed() const { return pressed; }
    void LetGo();

    /// The visible control with this object name, or null.
    static SceneObject* ControlNamed(std::string_view name);
    static SceneObject* IndicatorButton(City::Turn side);

private:
    bool tapping = false;
    int restFrames = 0;
    bool onWheel = false;
    float gripAngle = 0;  ///< Of the finger round the wheel, clockwise from the top.
    Pedal pressed = Pedal::None;
};

}  // namespace tarnhill
