#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// Once a launch, sets the interface language: the player's choice, else the device's language, else English.
class InitLocalisation : public Component {
public:
    static inline PerLaunch<bool> isLocalisationComplete{false};

private:
    void OnStart() override;
    Routine ApplyLanguage();
};

}  // namespace tarnhill
