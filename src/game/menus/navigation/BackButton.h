#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

class Scene;
enum class LoadMode;

/// Turns the device's back key into the back event, and records the current and the previous full-screen scene.
/// Kept across scene loads.
class QelBackButtonHelper : public Component {
public:
    static inline Ref<QelBackButtonHelper> instance;
    /// Its only listener is the `BackButtonFunction` enabled last: `BackButtonPressed->Raise()`.
    static inline PerLaunch<Event<>> BackButtonPressed;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SceneLoaded(const Scene& scene, LoadMode mode);
};

/// Makes the button on its object act as the back key.
class BackButton : public Component {
    void OnCreate() override;
};

/// What "back" means on one screen. Enabling one takes the back event over; disabling one leaves it unanswered.
class BackButtonFunction : public Component {
public:
    static inline Ref<BackButtonFunction> instance;

    /// Each press closes the first of these that is active.
    std::vector<Ref<SceneObject>> PopupsToDisable;
    std::string SceneName;  ///< Where back leads; empty for the previous scene.

    virtual void GoBack();
    /// Makes this the back event's only listener.
    void TakeBackEvent();

protected:
    void OnCreate() override { instance = this; }
    void OnEnable() override { TakeBackEvent(); }
    void OnDisable() override;

    /// These answer whether there was anything to close.
    bool CloseFirstPopup() const;
    static bool CloseShop();
    /// Whether the previous scene is one that back never returns to.
    static bool CameFromSettings();
    /// Loads `SceneName`, or else `fallback` unless that is empty too.
    void LoadTarget(const std::string& fallback) const;
};

}  // namespace tarnhill
