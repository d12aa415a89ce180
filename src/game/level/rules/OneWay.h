#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// Arms a turn restriction from the car's entry until it leaves the exit area, which is a child volume.
class TurnRestriction : public CarTrigger {
public:
    bool isActive = false;
    bool isExitArea = false;
    Ref<SceneObject> oneWay;  ///< Switched on when the car enters.

private:
    void OnCarEnter(Collider& body) override;
    void OnCarExit(Collider& body) override;
};

/// Ground that the car must not enter, except through its guard volume: a child with `isTrigger` set. The flags
/// choose which of twelve rules it stands for; with none it is a bike lane. It reports once in a play, a turn
/// restriction every time.
class OneWay : public CarTrigger {
public:
    bool isTriggered = false;  ///< The car came in through the guard volume.
    bool isTrigger = false;
    bool instantGameOver = false;
    bool isTurnRestriction = false;
    bool isCentralLane = false;
    bool isDoNotPass = false;
    Vantrel::LocalisableText overtakeMessage{false, "Overtaking not allowed on this road!"};
    bool isNoUTurn = false;
    Ref<TurnRestriction> myTurnDetector;
    bool isTurnOnlyLane = false;
    bool isCenterOnlyLane = false;
    bool keepRight = false;
    bool isNoLeftTurnAcrossTracks = false;  ///< Only with `isStopSign`.
    bool isDontDriveonTracks = false;       ///< Only with `isStopSign`.
    bool isStopSign = false;                ///< A junction's line; stop and signal lines switch their parent off.
    Vantrel::LocalisableText bikeLaneMessage{false, "This is a Bikelane!"};
    Vantrel::LocalisableText roadsignMessage{false, "Oops! You missed a road sign!"};
    bool isTrafficSignal = false;  ///< Only with `isStopSign`.
    Event<> OnBreakingSignal;
    bool rewarded = false;  ///< It has reported.

private:
    void OnCarEnter(Collider& body) override;
    void OnCarExit(Collider& body) override;
    void SetGuarded(bool guarded);
    void Violation();
    void Report();
    /// The reason of the first lane or track rule that is set; empty when there is none.
    std::string LaneReason() const;
};

}  // namespace tarnhill
