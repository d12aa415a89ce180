/*
 * Declares colliders that react to a contact with a fixed set of effects and, in the derived
 * classes, one change to the game. CollisionGate decides which contacts count and how often.
 * GenericCollider runs the matching TriggerData and then a hook, and EffectCollider turns the
 * enter and stay hooks into a call of Apply. Leaving therefore runs the Exit data but never Apply.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "framework/core/colliders/CollisionGate.h"

/// The older colliders, with fixed effects. New scenes use `CollisionHandler`.

namespace tarnhill::Vantrel {

class GenericCollider : public CollisionGate {
public:
    /// Applied in this order.
    struct TriggerData {
        Template InstantiateTemplate;
        AudioClipPtr AudioClip;
        std::vector<Ref<SceneObject>> EnableObjects;
        std::vector<Ref<SceneObject>> DisableObjects;
        Event<SceneObject&> Callback;
    };

    TriggerData Enter;
    // Used only when ProcessWithin is on.
    TriggerData Within;
    // Has no switch and no interval: every exit that passes the gate's tag and level checks runs
    // it.
    TriggerData Exit;

protected:
    // A derived class that overrides this has to call it to keep the warning.
    void OnCreate() override;
    void ProcessEnter(SceneObject& other) override;
    void ProcessStay(SceneObject& other) override;
    void ProcessLeave(SceneObject& other) override;
    virtual void EnterOccurred(SceneObject& /*other*/) {}
    virtual void StayOccurred(SceneObject& /*other*/) {}
    virtual void ExitOccurred(SceneObject& /*other*/) {}

private:
    void Run(const TriggerData& data, SceneObject& other) const;
};

/// Has one effect, on entering and on staying.
class EffectCollider : public GenericCollider {
    virtual void Apply() = 0;
    void EnterOccurred(SceneObject& /*other*/) override { Apply(); }
    void StayOccurred(SceneObject& /*other*/) override { Apply(); }
};

class CoinCollider : public EffectCollider {
public:
    int CoinChange = 1;
    bool ChangePlayerCoins = true;
    bool ChangeLevelCoins = true;

private:
    void Apply() override;
};

class PointsCollider : public EffectCollider {
public:
    int PointsChange = 1;
    bool ChangePlayerPoints = true;
    bool ChangeLevelPoints = true;

private:
    void Apply() override;
};

class HealthCollider : public EffectCollider {
public:
    // Added on the enter and again on each accepted stay: an enter and three stays change the
    // health by -0.4 in all.
    float HealthChange = -0.1f;

private:
    void Apply() override;
};

class StarCollider : public EffectCollider {
public:
    int StarNumber = 1;

private:
    void Apply() override;
};

class EndLevelCollider : public EffectCollider {
public:
    float ShowDialogDelay = 0;

protected:
    // Protected, so the outcome is fixed by the two classes below and isn't a setting.
    explicit EndLevelCollider(bool winsLevel) : wins(winsLevel) {}

private:
    void Apply() override;

    bool wins;
};

struct WinLevelCollider : EndLevelCollider {
    WinLevelCollider() : EndLevelCollider(true) {}
};

struct LoseLevelCollider : EndLevelCollider {
    LoseLevelCollider() : EndLevelCollider(false) {}
};

}  // namespace tarnhill::Vantrel
