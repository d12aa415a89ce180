#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "framework/core/actions/GameAction.h"
#include "framework/ui/effects/ObjectToObjectAnimation.h"

namespace tarnhill {
class Button;
}

/// Actions on the objects of a scene.

namespace tarnhill::Vantrel {

struct GameActionTarget : GameAction {
    GameActionHelper::TargetType TargetType = GameActionHelper::TargetType::ThisObject;
    Ref<SceneObject> Target;

protected:
    SceneObject* TargetOrWarn() const;
};

struct GameActionDestroyObject : GameActionTarget {
    void Execute(bool isStart) override;
};

struct GameActionEnableObject : GameActionTarget {
    void Execute(bool isStart) override;
};

struct GameActionDisableObject : GameActionTarget {
    void Execute(bool isStart) override;
};

/// Changes how the target's rigid body moves. The engine has one kind of body for flat and for solid games.
struct GameActionPhysics2DRigidbodyType : GameActionTarget {
    enum class RigidbodyType { Dynamic, Kinematic, Static };

    RigidbodyType BodyType = RigidbodyType::Dynamic;

    void Execute(bool isStart) override;
};

/// Makes a root object with the pose of the location.
struct GameActionInstantiateTemplate : GameAction {
    tarnhill::Template Template;
    GameActionHelper::TargetType LocationTargetType = GameActionHelper::TargetType::ThisObject;
    Ref<SceneObject> Location;

    void Execute(bool isStart) override;
};

struct GameActionSwapObjects : GameAction {
    GameActionHelper::TargetType SwitchFromTargetType = GameActionHelper::TargetType::ThisObject;
    Ref<SceneObject> SwitchFrom;
    Ref<SceneObject> SwitchTo;
    Vantrel::ObjectToObjectAnimation ObjectToObjectAnimation;

    void Execute(bool isStart) override;
};

struct GameActionSetButtonInteractableState : GameAction {
    GameActionHelper::TargetType TargetType = GameActionHelper::TargetType::ThisObject;
    Ref<Button> Target;
    bool Interactable = false;
    bool AnimateChanges = false;  ///< Not supported; brings a warning.

    void Execute(bool isStart) override;
};

struct GameActionPlayAudioClip : GameAction {
    AudioClipPtr AudioClip;

    void Execute(bool isStart) override;
};

/// These two hold the place of a pooling add-on, and do nothing without it.
struct GameActionPoolingInformation : GameAction {
    void Execute(bool /*isStart*/) override {}
};

struct GameActionAddPooledItem : GameActionPoolingInformation {
    std::string PoolName;
    GameActionHelper::TargetType LocationTargetType = GameActionHelper::TargetType::ThisObject;
    Ref<SceneObject> Location;
};

}  // namespace tarnhill::Vantrel
