/*
 * Filters contacts by tag, level state and time before a derived class sees them. Trigger and
 * solid contacts share one path and one pair of time stamps, which aren't kept per object, so a
 * second tagged object that enters too soon after the first is dropped as well.
 */
#include "framework/core/colliders/CollisionGate.h"

#include "engine/physics/Collider.h"
#include "framework/core/LevelManager.h"

namespace tarnhill::Vantrel {

void CollisionGate::OnTriggerEnter(Collider& other) { NoteEnter(other.Owner()); }
void CollisionGate::OnTriggerStay(Collider& other) { NoteStay(other.Owner()); }
void CollisionGate::OnTriggerExit(Collider& other) { NoteExit(other.Owner()); }
void CollisionGate::OnCollisionEnter(const Collision& collision) { NoteEnter(collision.Other()); }
void CollisionGate::OnCollisionStay(const Collision& collision) { NoteStay(collision.Other()); }
void CollisionGate::OnCollisionExit(const Collision& collision) { NoteExit(collision.Other()); }

bool CollisionGate::Accepts(const SceneObject& other) const {
    // Switching the component off doesn't stop it: only its own after-use rule does.
    if (processingDisabled || other.tag != CollidingTag) return false;
    return !OnlyWhenLevelRunning || LevelManager::IsAnyLevelRunning();
}

void CollisionGate::NoteEnter(SceneObject& other) {
    // The bound itself is refused: with Interval 2 and an enter at 10, another at 12 is dropped
    // and one at 12.1 counts.
    if (!Accepts(other) || Time::Now() <= lastTriggerTime + Interval) return;
    // Stamping both times makes the first stay wait for RunInterval after the enter.
    lastTriggerTime = lastWithinTime = Time::Now();
    ProcessEnter(other);
    UseUp();
}

void CollisionGate::NoteStay(SceneObject& other) {
    if (!ProcessWithin || !Accepts(other) || Time::Now() <= lastWithinTime + RunInterval) return;
    lastWithinTime = Time::Now();
    ProcessStay(other);
}

// Exits aren't paired with enters: one still counts when its enter was dropped for coming too
// soon.
void CollisionGate::NoteExit(SceneObject& other) {
    if (Accepts(other)) ProcessLeave(other);
}

void CollisionGate::UseUp() {
    if (DisableAfterUse == DisableAfterUseType::ThisComponent) {
        // Blocks later exits too, including the one that ends this contact. Nothing in the class
        // clears the flag, so enabling the component again doesn't revive it.
        processingDisabled = true;
        SetEnabled(false);
    } else if (DisableAfterUse == DisableAfterUseType::WholeObject) {
        Owner().SetActive(false);
    } else if (DisableAfterUse == DisableAfterUseType::Colliders) {
        for (Component* sibling : Owner().Components()) {
            if (dynamic_cast<Collider*>(sibling)) sibling->SetEnabled(false);
        }
    }
}

}  // namespace tarnhill::Vantrel
