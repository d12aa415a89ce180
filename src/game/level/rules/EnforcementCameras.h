#pragma once

#include <string>

#include "framework/ui/localisation/LocalisableText.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class Camera;

/// A speed camera: a fast car gets slow motion, a broken rule and then a popup with its speed.
class PhotoEnforced_Trigger : public CarTrigger {
public:
    int allowedSpeedLimit = 0;  ///< As the speedometer reads.
    Vantrel::LocalisableText ReasonMessage;
    float Capturedelay = 0;  ///< Seconds of slowed game time until the popup.
    float SlowTimeScale = 0.2f;

    std::string reason() const;
    void ScreenshotEffect();

private:
    void OnCarEnter(Collider& body) override;

    Ref<Vantrel::DialogInstance> _popup;
};

/// The popup of a red-light camera; the scene binds `ScreenshotEffect` to a signal's event.
class ShowPhotoEnforcedPopup : public Component {
public:
    Ref<Camera> SpeedCam;  ///< Switched off, so that its last picture stays.

    void ScreenshotEffect();

private:
    Ref<Vantrel::DialogInstance> _popup;
};

}  // namespace tarnhill
