#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Template.h"
#include "framework/ui/state/RunOnState.h"

/// Components that set off animators and particle effects.

namespace tarnhill::Vantrel {

/// Sets one integer of the animator on its object when it is created: the first of the two parallel lists.
class SetAnimatorStartValues : public Component {
public:
    std::vector<std::string> IntValueNames;
    std::vector<int> IntValueValues;

private:
    void OnCreate() override { Owner().Require<Animator>().SetInteger(IntValueNames.at(0), IntValueValues.at(0)); }
};

class SetBoolOnce : public RunOnce {
public:
    Ref<tarnhill::Animator> Animator;
    std::string Name;
    bool Value = false;

    void RunOnceMethod() override { Animator->SetBool(Name, Value); }
};

class SetTriggerOnce : public RunOnce {
public:
    Ref<tarnhill::Animator> Animator;
    std::string Trigger;

    void RunOnceMethod() override { Animator->SetTrigger(Trigger); }
};

/// Removes an object once the particle systems on and below this one have played out.
class AutoDestructWhenParticleSystemFinished : public Component {
public:
    bool OnlyDeactivate = false;
    Ref<SceneObject> ObjectToDestruct;  ///< By default the component's own object.

private:
    void OnEnable() override;
    Routine WaitForEnd();
};

class ParticlePlayer : public Component {
public:
    Template ParticleSystem;

    /// Plays the effect here, and removes it when its longest-lived particles are gone.
    void CreateParticleSystem();
};

}  // namespace tarnhill::Vantrel
