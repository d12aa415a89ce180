#pragma once

#include <string>

#include "game/vehicle/CarTrigger.h"

namespace tarnhill {

/// The box of a junction at which indicators are judged. Its arms are its children.
class BlinkerReward : public CarTrigger {
public:
    Ref<VehicleControl> myCar;  ///< The car inside the box.
    bool isActive = false;

private:
    void OnCarEnter(Collider& body) override;
    void OnCarExit(Collider& body) override;
};

/// One arm of a junction. Touched from outside the box it marks the way in; touched from inside it judges the
/// indicators against the turn that was made.
class TurnSubColliders : public CarTrigger {
public:
    /// The other arms as seen when looking into the junction from this one; absent where there is no road.
    Ref<TurnSubColliders> leftSide, rightSide, straightSide;
    bool enterFromThisSide = false;
    std::string reason = "Use correct blinkers at cross roads!";
    std::string reason2 = "Blinkers used correctly!";

private:
    void OnStart() override;
    void OnCarEnter(Collider& body) override;
    void JudgeIndicators(const VehicleControl& car);

    Ref<BlinkerReward> rewardCol;
};

}  // namespace tarnhill
