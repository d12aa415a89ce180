#pragma once

#include <optional>

#include "engine/animation/AnimatorController.h"
#include "engine/core/PerLaunch.h"

/// What the states of a figure's animator report. The animator has the bools "Enter" and "GetOut", the trigger
/// "EnterCar" and the float "Speed".
namespace tarnhill {

/// On the resting state: puts the figure back where it stood in the rig before its first walk.
class CharacterReturnsToPlace : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;

private:
    std::optional<Vec3> place;
};

/// On the walk to the car: carries the figure to the door.
class CharacterWalksToDoor : public StateBehaviour {
public:
    explicit CharacterWalksToDoor(float metresPerSecond) : pace(metresPerSecond) {}

    void OnStateUpdate(Animator& animator) override;

private:
    float pace;
};

/// On getting in and out: turns the figure square on to the side of the car.
class CharacterFacesCar : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// On the walk to the car: sets "EnterCar" at the door.
class CharacterEntryTrigger : public StateBehaviour {
public:
    float _doormaxdist = 0.25f;

    void OnStateUpdate(Animator& animator) override;
};

/// On getting in: hides the figure, and tells the rig once all are in.
class CharacterGettingIn : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};

/// On getting out: shows the figure, and tells the rig once all are on their way.
class CharacterGettingOut : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// On the states that follow getting in and getting out.
class CharacterInGameSmb : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
};

/// Gives the figures of one rig different paces, so that they don't arrive together.
class RandomStateSpeed : public StateBehaviour {
public:
    bool reverse = false;  ///< The first figure is the fastest.

    void OnStateEnter(Animator& animator) override;
};

/// For a figure on show: picks one of its idle motions through the float "animID".
class CharacterIntroSmb : public StateBehaviour {
public:
    int NoOfAnims = 6;

    void OnStateEnter(Animator& animator) override;

private:
    static inline PerLaunch<int> animCounter{0};
};

}  // namespace tarnhill
