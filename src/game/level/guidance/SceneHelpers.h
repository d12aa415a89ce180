#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/ui/state/RunOnState.h"
#include "game/state/GameEnums.h"

/// Small components for wiring level scenes and their screens.
namespace tarnhill {

struct SceneLoad;

/// For a button or an animation.
class DisableObject : public Component {
public:
    void DisableThisObject() { Owner().SetActive(false); }
};

/// The same, on the HUD's message panels.
class HideNotification : public Component {
public:
    void HideNotificationPanel() { Owner().SetActive(false); }
};

/// A trigger volume whose mesh vanishes when the car drives in.
class DisableOnTOuch : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

class ResetLevel : public Component {
public:
    /// Reloads the active scene, alone.
    void Reset();
};

/// Starts loading a scene in the background, if it names one.
class Preloader : public Component {
public:
    std::string sceneName;

private:
    void OnStart() override;

    std::shared_ptr<SceneLoad> load;
};

/// Makes the distance from which a touch is a drag grow with the interface's scale.
class dpi : public Component {
public:
    Ref<SceneObject> panel;  ///< The object "Canvas" when unset.

    void SetDragThreshold();

private:
    void OnStart() override;
};

class EnableOnChapterSelected : public Vantrel::EnableDisableObject {
public:
    GameMode _gameModeToCheck = GameMode::Tarnhill;

    bool IsConditionMet() override;
};

class EnableOnChapterUnlocked : public Vantrel::EnableDisableObject {
public:
    GameMode _gameModeToCheck = GameMode::Tarnhill;

    bool IsConditionMet() override;
};

/// Shows as many of three stars as the last level earned.
class EnableOnStarWon : public Component {
public:
    Ref<SceneObject> star1, star2, star3;

private:
    void OnEnable() override;
};

}  // namespace tarnhill
