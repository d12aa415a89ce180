#pragma once

#include "engine/core/Component.h"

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
    void OnStart() override;
};

}  // namespace tarnhill
