#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

/// A component that does its work at a chosen moment of its life.
class RunOnState : public Component {
public:
    enum class RunType { OnCreate = 0, OnActivate = 1, OnFirstFrame = 2, EveryFrame = 3, Periodically = 100 };

    RunType Run = RunType::OnCreate;
    float RunFrequency = 1;  ///< Seconds of game time between the runs of `Periodically`.

    virtual void RunMethod() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Routine RunPeriodically();
};

/// Shows one of two optional objects according to a condition.
class EnableDisableObject : public RunOnState {
public:
    Ref<SceneObject> ConditionMetObject;
    Ref<SceneObject> ConditionNotMetObject;

    void RunMethod() override;
    virtual bool IsConditionMet() = 0;
};

/// Does its work once per installation.
class RunOnce : public RunOnState {
public:
    std::string Key;             ///< The preference flag that says it is done.
    std::string EnableAfterKey;  ///< An optional flag that must be set first.

    void RunMethod() override;
    virtual void RunOnceMethod() = 0;
};

}  // namespace tarnhill::Vantrel
