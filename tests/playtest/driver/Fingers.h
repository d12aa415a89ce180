#pragma once

#include "playtest/driver/Hands.h"

namespace tarnhill {

/// The test driver's fingers on the screen: one on the wheel, one for the pedals and one that taps. They act in the
/// frame in which the driver decides.
class Fingers : public Hands {
public:
    ~Fingers() override { LetGo(); }

    /// Ends the tap of the last frame.
    void BeginFrame() override;
    bool Tap(SceneObject* control) override;
    void TurnWheelTo(float share) override;
    void LetGo() override;

private:
    bool PutFootOn(Pedal pedal) override;
    bool LiftFoot(Pedal pedal) override;

    bool tapping = false;
    int restFrames = 0;
    bool onWheel = false;
    float gripAngle = 0;  ///< Of the finger round the wheel, clockwise from the top.
};

}  // namespace tarnhill
