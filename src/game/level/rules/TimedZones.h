#pragma once

#include <string>

#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

class Image;
class Text;

/// Warns, once in a visit, a car that is still inside when `waitTime` has run out. It counts no rule.
class TimedZone : public CarTrigger {
public:
    float waitTime = 2;  ///< Seconds of game time.
    std::string reason;

protected:
    explicit TimedZone(std::string defaultReason) : reason(std::move(defaultReason)) {}

    /// True when this call gave the warning.
    bool WarnIfOverdue();
    void OnCarExit(Collider& body) override;

    bool startTimer = false;
    bool isTriggered = false;
    float timer = 0;

private:
    void OnFrame() override;
};

/// Ground that has to be cleared for an emergency vehicle.
class EmergencySignal : public TimedZone {
public:
    EmergencySignal() : TimedZone("Emergency Signal!") {}

private:
    void OnCarEnter(Collider& /*body*/) override { startTimer = true; }
    void OnCarStay(Collider& /*body*/) override { WarnIfOverdue(); }
};

/// A truck's blind zone, which warns on entry too.
class NoZoneTrigger : public TimedZone {
public:
    NoZoneTrigger() : TimedZone("MAINTAIN DISTANCE FROM THE Truck!") {}

private:
    void OnCarEnter(Collider& body) override;
    void OnCarStay(Collider& body) override;
};

/// A loading bay with a countdown on screen, which the scene starts.
class LoadingZone : public TimedZone {
public:
    Ref<SceneObject> TimerPanel;
    Ref<Text> timeRemaining;
    Ref<Image> timeRingFill;

    LoadingZone() : TimedZone("Loading Zone!") {}
    void StartTimer();

private:
    void OnStart() override;
    void OnCarStay(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void ShowPanel(bool shown);
};

}  // namespace tarnhill
