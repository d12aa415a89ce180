#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class VehicleControl;

/// What the cars, their cameras and the traffic may read of the level being played. The level controller is the
/// one; outside a level there is none, and a car behaves as on show. What a car has to tell the level travels the
/// other way, as the events of the car's components.
class DrivingLevel : public Component {
public:
    /// The level being played; absent outside levels.
    static inline Ref<DrivingLevel> current;

    /// The car being driven; absent while a downloaded one is still loading.
    virtual VehicleControl* DrivenCar() const = 0;
    /// Play is on: the level neither waits for its start nor is won, lost or paused.
    virtual bool IsDriving() const = 0;
    /// The level has ended, won or lost.
    virtual bool IsOver() const = 0;
    /// The spot that last reported the car parked, or null.
    virtual const SceneObject* LastParkedSpot() const = 0;
    /// The guidance arrow that rides on the chase camera; absent in free drive.
    virtual SceneObject* Arrow() const = 0;
    /// The HUD is up: it isn't during the start pages.
    virtual bool HasHud() const = 0;
    /// The HUD is up and its engine has been started.
    virtual bool IsEngineStarted() const = 0;
};

}  // namespace tarnhill
