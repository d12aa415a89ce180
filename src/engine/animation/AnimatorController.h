#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace tarnhill {

class Animator;

/// Code attached to an animator state. Every animator gets its own instance.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

struct AnimatorTransition {
    std::string to;
    std::string parameter;  ///< A bool or trigger that must equal `value`; none when empty.
    bool value = true;
    bool waitForEnd = false;  ///< Only once the clip has played through.
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::string speedParameter;  ///< A float that scales the playback; none when empty.
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;

    /// Goes to `to` when the trigger is set, or the bool has this value.
    AnimatorState& On(std::string parameter, std::string to, bool value = true);
    /// Goes to `to` when the clip ends.
    AnimatorState& Then(std::string to);
    /// Attaches a copy of `behaviour` for every animator.
    template <class Behaviour>
    AnimatorState& With(Behaviour behaviour = {}) {
        behaviours.push_back([behaviour] { return std::make_unique<Behaviour>(behaviour); });
        return *this;
    }
};

/// A state machine of clips, shared between animators. The first state is the default one.
struct AnimatorController {
    std::deque<AnimatorState> states;
    std::vector<AnimatorTransition> fromAnyState;

    AnimatorState& AddState(std::string name, AnimationClip clip = {});
    /// Goes to `to` from wherever the animator is when the trigger is set.
    void OnTrigger(std::string trigger, std::string to);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace tarnhill
