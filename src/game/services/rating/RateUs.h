#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// Shows the rate-us button when its screen starts. A start without a network switches the button off for good.
class DynamicRateUs : public Component {
public:
    Ref<SceneObject> rateUsButton;

private:
    void OnStart() override;
};

/// On the rate-us button: hides it when it is switched off or the player has rated.
class RateUsButton : public Component {
public:
    /// Raised as a button hides itself; the older screens' stars label beside it hides too.
    static Event<>& OnHidden();

private:
    void OnStart() override;
};

}  // namespace tarnhill
