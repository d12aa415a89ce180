/*
 * Runs a state machine on an object. Each frame enters the requested or default state, takes one
 * transition at most, then moves the object, poses it and fires its clip's events. Behaviours and
 * events may reset the animator at nearly any of these steps; a `state` of -1 is the sign of that,
 * so it is checked again after each call that could cause it.
 */
#include "engine/animation/Animator.h"

namespace tarnhill {

void Animator::SetController(AnimatorControllerPtr stateMachine) {
    controller = std::move(stateMachine);
    // Behaviours are stored by state index, which means nothing in another controller.
    behaviours.clear();
    Reset();
}

void Animator::SetFloat(std::string_view name, float value) { parameters[std::string(name)] = {value}; }

void Animator::SetTrigger(std::string_view name) { parameters[std::string(name)] = {1, true}; }

float Animator::GetFloat(std::string_view name, float unset) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? unset : parameter->second.value;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // Looked up at once but entered in `OnFrame`. An unknown name stores -1, which also drops a
    // request that is still waiting.
    requestedState = IndexOf(stateName);
    requestedTime = normalizedTime;
}

void Animator::Reset() {
    parameters.clear();
    // The behaviours stay, so a state entered again after a reset finds the same ones.
    state = requestedState = -1;
    time = 0;
}

std::string_view Animator::CurrentState() const {
    if (!controller || controller->states.empty()) return {};
    return controller->states[std::max(state, 0)].name;
}

int Animator::IndexOf(std::string_view stateName) const {
    if (!controller) return -1;
    const auto found = std::ranges::find(controller->states, stateName, &AnimatorState::name);
    return found == controller->states.end() ? -1 : static_cast<int>(found - controller->states.begin());
}

void Animator::OnFrame() {
    // Held, because a behaviour or an event may reset this animator or give it another controller.
    const AnimatorControllerPtr machine = controller;
    if (!machine || machine->states.empty()) return;

    if (requestedState >= 0) {
        // The request is cleared before `Enter`, so a behaviour that calls `Play` while being
        // entered sets one for the next frame.
        Enter(std::exchange(requestedState, -1), requestedTime);
    } else if (state < 0) {
        Enter(0, 0);
    }
    if (state >= 0) TakeTransition();
    if (state < 0) return;

    const AnimatorState& current = machine->states[state];
    const float pace = current.speedParameter.empty() ? 1 : GetFloat(current.speedParameter, 1);
    const float seconds = (useRealTime ? Time::RealDelta() : Time::Delta()) * speed * pace;
    const float from = std::exchange(time, current.clip.length > 0 ? time + seconds / current.clip.length : 1);
    if (current.clip.rootVelocity != Vec3{} && (current.clip.loop || from < 1)) {
        // `seconds` already holds both speed factors: 1.5 m/s over a frame of 0.02 s at speed 0.8
        // moves the object 0.024 m.
        Owner().SetPosition(Owner().Position() + Owner().TransformDirection(current.clip.rootVelocity) * seconds);
    }
    current.clip.Advance(Owner(), from, time);
    Notify(&StateBehaviour::OnStateUpdate);
}

void Animator::TakeTransition() {
    // Transitions from any state come first and win over the state's own; within a list the
    // earlier one wins.
    for (const auto* list : {&controller->fromAnyState, &controller->states[state].transitions}) {
        for (const AnimatorTransition& transition : *list) {
            if (TryTransition(transition)) return;
        }
    }
}

bool Animator::TryTransition(const AnimatorTransition& transition) {
    if (transition.waitForEnd && time < 1) return false;
    if (!transition.parameter.empty()) {
        if (GetBool(transition.parameter) != transition.value) return false;
        // Using up the trigger lets one `SetTrigger` drive one transition; left at 1, it would
        // fire again on the next frame.
        if (Parameter& used = parameters[transition.parameter]; used.isTrigger) used.value = 0;
    }
    const int target = IndexOf(transition.to);
    if (target < 0) throw std::logic_error("the animator has no state \"" + transition.to + "\"");
    Enter(target, 0);
    return true;
}

void Animator::Enter(int index, float normalizedTime) {
    const bool wasRunning = state >= 0;
    // Sent while `state` is still the old one, since `Notify` picks the behaviours by it.
    Notify(&StateBehaviour::OnStateExit);
    if (wasRunning && state < 0) return;  // A behaviour has reset the animator.

    state = index;
    time = normalizedTime;
    // Behaviours are made on the first entry and reused later, so what they store lasts from one
    // visit to the next.
    if (auto [entry, isNew] = behaviours.try_emplace(index); isNew) {
        for (const auto& make : controller->states[index].behaviours) entry->second.push_back(make());
    }
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(void (StateBehaviour::*hook)(Animator&)) {
    if (state < 0) return;
    // Goes through a copy, because a behaviour may call `SetController`, which clears the map. The
    // copied pointers keep the behaviours alive, and the rest of them still get this call.
    for (const auto& behaviour : std::vector(behaviours[state])) ((*behaviour).*hook)(*this);
}

}  // namespace tarnhill
