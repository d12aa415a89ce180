/*
 * Carries out the actions on scene objects. Each one first turns its target setting into an object
 * or component through the GameActionHelper functions, with the action itself as context, and
 * stops or passes null on when nothing is found. Only the swap uses isStart, which it hands to its
 * animation.
 */
#include "framework/core/actions/SceneActions.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "framework/core/GameManager.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel {

using GameActionHelper::ResolveTarget;

SceneObject* GameActionTarget::TargetOrWarn() const { return ResolveTarget(TargetType, *this, Target, true); }

void GameActionDestroyObject::Execute(bool /*isStart*/) {
    if (SceneObject* target = ResolveTarget(TargetType, *this, Target)) target->Destroy();
}

// The target isn't tested here, so SafeSetActive has to accept null.
void GameActionEnableObject::Execute(bool /*isStart*/) { ObjectHelper::SafeSetActive(TargetOrWarn(), true); }
void GameActionDisableObject::Execute(bool /*isStart*/) { ObjectHelper::SafeSetActive(TargetOrWarn(), false); }

void GameActionPhysics2DRigidbodyType::Execute(bool /*isStart*/) {
    const SceneObject* target = TargetOrWarn();
    if (!target) return;
    Rigidbody* body = target->Get<Rigidbody>();
    if (!body) return Warn("No rigidbody found", target);
    // Kinematic and Static both make the body kinematic. Static differs only by the Halt below,
    // which happens once, so nothing here keeps the body at rest afterwards.
    body->isKinematic = BodyType != RigidbodyType::Dynamic;
    if (BodyType == RigidbodyType::Static) body->Halt();
}

void GameActionInstantiateTemplate::Execute(bool /*isStart*/) {
    // The location is checked before the template, so a missing location brings a warning even
    // when there is nothing to instantiate, while an empty template is skipped silently.
    const SceneObject* location = ResolveTarget(LocationTargetType, *this, Location);
    if (!location) return Warn("No Target Location is specified");
    if (Template) Instantiate(Template, location->GetPose());
}

void GameActionSwapObjects::Execute(bool isStart) {
    SceneObject* from = ResolveTarget(SwitchFromTargetType, *this, SwitchFrom, true);
    if (!from) return;
    ObjectToObjectAnimation.AnimatedSwap(*Owner, from, SwitchTo, isStart);
}

void GameActionSetButtonInteractableState::Execute(bool /*isStart*/) {
    Button* button = GameActionHelper::ResolveTargetComponent(TargetType, *this, Target.Get());
    if (!button) return;
    // Takes effect at once, whatever AnimateChanges says; that flag only adds the warning.
    button->interactable = Interactable;
    if (AnimateChanges) {
        Log::Warning(
            "Animation of Button Interactable State changes is only supported if using the Brisvane asset. See the "
            "Menu | Window | Vantrel | Integrations Window for more information.");
    }
}

void GameActionPlayAudioClip::Execute(bool /*isStart*/) {
    if (AudioClip) GameManager::Instance()->PlayEffect(AudioClip);
}

}  // namespace tarnhill::Vantrel
