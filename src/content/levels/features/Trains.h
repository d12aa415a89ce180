#pragma once

#include "engine/animation/AnimationClip.h"

namespace tarnhill::Features {

enum class TrainKind { Passenger, Freight };

/// Models a train that trails back from `root`. It is fatal to touch.
void BuildTrain(SceneObject& root, TrainKind kind);

/// Carries a train straight through `crossing`, which faces along the track. Its nose is there after `arrival`
/// seconds, and its horn sounds on the way.
AnimationClip TrainRun(const Pose& crossing, float arrival, float seconds);

/// How long a train takes to pass one point.
float TrainPassingSeconds();

}  // namespace tarnhill::Features
