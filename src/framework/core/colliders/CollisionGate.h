#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

/// Decides which contacts of its object's triggers and solid colliders count, and hands those on.
class CollisionGate : public Component {
public:
    enum class DisableAfterUseType { None, ThisComponent, WholeObject, Colliders };

    std::string CollidingTag = "Player";
    float Interval = 0;  ///< The least game time between two enters.
    DisableAfterUseType DisableAfterUse = DisableAfterUseType::None;
    bool OnlyWhenLevelRunning = true;
    bool ProcessWithin = false;
    float RunInterval = 0;  ///< The least game time from an enter or stay to the next stay.

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

protected:
    virtual void ProcessEnter(SceneObject& other) = 0;
    virtual void ProcessStay(SceneObject& other) = 0;
    virtual void ProcessLeave(SceneObject& other) = 0;

private:
    bool Accepts(const SceneObject& other) const;
    void NoteEnter(SceneObject& other);
    void NoteStay(SceneObject& other);
    void NoteExit(SceneObject& other);
    void UseUp();

    float lastTriggerTime = -1000;
    float lastWithinTime = 0;
    bool processingDisabled = false;
};

}  // namespace tarnhill::Vantrel
