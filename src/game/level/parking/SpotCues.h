#pragma once

#include "engine/core/Component.h"

/// What a level's scene adds to its spots and guidance so that every route can be understood and finished.
namespace tarnhill {

/// On a bay with a heading rule. The bay itself judges the heading only as the car rolls in, so this asks again
/// once the car has stopped, which brings the instructor's correction.
class RecheckWhenStopped : public Component {
    void OnFrame() override;

    bool asked = false;
};

/// On a bay with four corners: the instructor says which end or side of a car that has come to rest on only some
/// is over the lines, or that it stands askew.
class CoachIntoBay : public Component {
    void OnFrame() override;

    float secondsAtRest = 0;
};

/// On a stop gate: the instructor calls back a car that has rolled out of its far end.
class CallBackAfterOvershoot : public Component {
    void OnFrame() override;

    bool wasInside = false;
};

/// On an auto-park bay. The bay only slides the car along its own heading, which would leave one that came in at a
/// slant stuck beside it, so this steers it onto the middle.
class AutoParkSteering : public Component {
    void OnPhysicsStep() override;
};

/// On a pick-up spot: puts the figure on the kerb once the spot is the one to drive to, whatever came before it.
class WaitingPassenger : public Component {
    void OnFrame() override;
};

/// Lets the driver get out where the car has stopped when a level is won away from an exit spot, since only that
/// leads on to the level-complete screen.
class ExitAfterWin : public Component {
    void OnFrame() override;
};

class HideWhenLevelEnds : public Component {
    void OnFrame() override;
};

/// For a marker that hangs over the road, and would fill the screen as the camera passes under it.
class ShrinkNearCamera : public Component {
    void OnLateFrame() override;
};

/// Keeps its object above the player's car.
class HoverOverCar : public Component {
public:
    float height = 2;

private:
    void OnLateFrame() override;
};

/// On a child of the compass: leans the plane in which the arrow turns towards the viewer.
class LeanTowardsViewer : public Component {
public:
    float degrees = 55;

private:
    void OnLateFrame() override;
};

}  // namespace tarnhill
