#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "engine/traffic/AiCar.h"
#include "engine/traffic/SimpleTrafficCar.h"

/// The trigger volumes that hold and release traffic cars.
namespace tarnhill {

/// On a child of an `AiCar`: the zone in which the player starts it, or the detector that holds it behind other cars.
/// The car waits from the level's first second on, and is parked for good after its last waypoint.
class AIBehaviour : public Component {
public:
    /// An emergency vehicle's detector met a car, with the `reason` to show. The level shows the penalty banner.
    static inline PerLaunch<Event<const std::string&>> EmergencyVehicleBlocked;

    bool isFrontDetector = false;
    bool isEmergencyVehicle = false;  ///< Getting in its way brings a penalty banner.
    std::string reason = "Emergency Signal!";

    void StopCar();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<AiCar> myCar;
};

/// Holds the last `AiCar` that came in along the volume's right axis, until the volume is switched off.
class SmartAICarFollowSigns : public Component {
public:
    void StopAICar();
    void StartAICar();
    bool isCarEnteringFromRightSide() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { StartAICar(); }

    Ref<AiCar> myTriggerCar;
};

/// The front detector of a `SimpleTrafficCar`.
class TSAIBehaviour : public Component {
    void OnEnable() override { car = Owner().GetInParent<SimpleTrafficCar>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<SimpleTrafficCar> car;
};

}  // namespace tarnhill
