#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace tarnhill {

/// Runs a controller on its object, once a frame. Parameters come into being when they are first set.
class Animator : public Component {
public:
    float speed = 1;
    bool useRealTime = false;  ///< Keeps running at time scale 0, as a dialog's animator must.

    explicit Animator(AnimatorControllerPtr stateMachine = nullptr) : controller(std::move(stateMachine)) {}

    const AnimatorControllerPtr& Controller() const { return controller; }
    void SetController(AnimatorControllerPtr stateMachine);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name, float unset = 0) const;

    /// Switches to a state on the next update. An unknown state is ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);
    /// Back to the default state with no parameter set; no state behaviour hears of the state that is left.
    void Reset();
    /// The default state before the first update; empty without a controller.
    std::string_view CurrentState() const;
    /// Clip lengths played since the state was entered.
    float NormalizedTime() const { return time; }

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };

    void OnFrame() override;
    void Enter(int index, float normalizedTime);
    void TakeTransition();
    bool TryTransition(const AnimatorTransition& transition);
    int IndexOf(std::string_view stateName) const;
    void Notify(void (StateBehaviour::*hook)(Animator&));

    AnimatorControllerPtr controller;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::map<int, std::vector<std::shared_ptr<StateBehaviour>>> behaviours;
    int state = -1;
    float time = 0;
    int requestedState = -1;
    float requestedTime = 0;
};

}  // namespace tarnhill
