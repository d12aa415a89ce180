#pragma once

#include "engine/animation/AnimationClip.h"

/// The motions of a `Figure`, for an animator on the figure's own object.
namespace tarnhill::FigureClips {

inline constexpr float kWalkSpeed = 1.5f;

AnimationClip Idle();
/// Strides on the spot; set `rootVelocity` to `kForward * kWalkSpeed` to have the animator carry the figure.
AnimationClip Walk();
/// Starts at the door, facing the car, and ends seated inside it, most of a metre ahead. The object doesn't move.
AnimationClip GetIn();
/// The reverse: the object faces the car and doesn't move; the figure climbs out, turns its back on it and cheers.
AnimationClip GetOut();
AnimationClip Wave();
/// Swings the right arm overhead, as a flagger does.
AnimationClip Flag();
/// Sits on a saddle 0.9 m above the origin and pedals, with the hands 0.5 m ahead.
AnimationClip Cycle();

}  // namespace tarnhill::FigureClips
