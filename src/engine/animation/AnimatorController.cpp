/*
 * Builds the graph of states and transitions that animators share, appending to it with calls that
 * can be chained on a state.
 */
#include "engine/animation/AnimatorController.h"

namespace tarnhill {

AnimatorState& AnimatorState::On(std::string parameter, std::string to, bool value) {
    transitions.push_back({std::move(to), std::move(parameter), value});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string to) {
    transitions.push_back({.to = std::move(to), .waitForEnd = true});
    return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClip clip) {
    // `states` is a deque, so the reference returned here stays valid while later states are
    // added.
    return states.emplace_back(AnimatorState{std::move(name), std::move(clip)});
}

void AnimatorController::OnTrigger(std::string trigger, std::string to) {
    fromAnyState.push_back({std::move(to), std::move(trigger)});
}

}  // namespace tarnhill
