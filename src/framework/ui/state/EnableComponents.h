#pragma once

#include <string>

#include "framework/ui/state/RunOnState.h"

/// Components that switch objects on and off by stored flags and play counts.

namespace tarnhill::Vantrel {

class EnableBasedUponFlag : public EnableDisableObject {
public:
    std::string Key;

    /// A change shows at the component's next run.
    void SetFlag();
    void ClearFlag();
    bool IsConditionMet() override;
};

/// Leaves `Component` disabled, except the one time.
class EnableComponentOnce : public RunOnce {
public:
    Ref<tarnhill::Component> Component;

    void RunOnceMethod() override { Component->SetEnabled(true); }

private:
    void OnCreate() override;
};

/// Leaves `Target` inactive, except the one time.
class EnableObjectOnce : public RunOnce {
public:
    Ref<SceneObject> Target;

    void RunOnceMethod() override { Target->SetActive(true); }

private:
    void OnCreate() override;
};

enum class PlayCount { Games, Levels };
int TimesPlayed(PlayCount count);

/// Met at every `Modulus`th play.
template <PlayCount Count>
class EnableBasedUponModulus : public EnableDisableObject {
public:
    int Modulus = 1;

    bool IsConditionMet() override { return Modulus > 0 && TimesPlayed(Count) % Modulus == 0; }
};

/// Met from `NumberOfLevels` plays on.
template <PlayCount Count>
class EnableBasedUponNumber : public EnableDisableObject {
public:
    int NumberOfLevels = 0;

    bool IsConditionMet() override { return TimesPlayed(Count) >= NumberOfLevels; }
};

using EnableBasedUponModulusOfGamesPlayed = EnableBasedUponModulus<PlayCount::Games>;
using EnableBasedUponModulusOfLevelsPlayed = EnableBasedUponModulus<PlayCount::Levels>;
using EnableBasedUponNumberOfGamesPlayed = EnableBasedUponNumber<PlayCount::Games>;
using EnableBasedUponNumberOfLevelsPlayed = EnableBasedUponNumber<PlayCount::Levels>;

class AutoDestructWhenNoChildren : public Component {
public:
    bool OnlyDeactivate = false;

private:
    void OnFrame() override;
};

/// Ready-made reactions for buttons and animations to call.
class GenericCallbackFunctions : public Component {
public:
    Ref<SceneObject> CallbackTarget;  ///< By default the component's own object.

    void DestroyObject() { CallbackTarget->Destroy(); }
    void DestroyParentObject();
    void DisableObject() { CallbackTarget->SetActive(false); }
    void EnableObject() { CallbackTarget->SetActive(true); }
    void LevelStarted();

private:
    void OnCreate() override;
};

}  // namespace tarnhill::Vantrel
