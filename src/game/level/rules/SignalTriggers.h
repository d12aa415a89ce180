#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

enum class SignalLight { RED, YELLOW, GREEN };

/// The line at a traffic light, crossed along its right axis: pays on yellow and green, and counts a red.
class TrafficSignalTrigger : public CarTrigger {
public:
    Vantrel::LocalisableText SignalMessage;
    SignalLight _signalType = SignalLight::RED;  ///< Kept up to date by the light.
    Event<> RedSignalBroke;

    bool isCarEnteringFromRightSide() const { return IsCarHeadingAlong(Owner().Right()); }

private:
    void OnCarEnter(Collider& body) override;
};

/// Catches a red-light runner with two volumes that are active while the light is red: a detect volume before the
/// line marks the main one beyond it, which then reports every entry until it is switched on again.
class TrafficDetector : public CarTrigger {
public:
    bool isRed = false;
    bool detect = false;  ///< This is a detect volume.
    std::string reason = "Don't break the traffic signal!";
    Ref<SceneObject> detector;  ///< Of a detect volume: the main detector's object, or one below it.

private:
    void OnEnable() override { isRed = false; }
    void OnCarEnter(Collider& body) override;
};

}  // namespace tarnhill
