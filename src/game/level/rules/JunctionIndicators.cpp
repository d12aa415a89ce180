/*
 * Judges indicators by the order in which a car touches the volumes. An arm touched while the box
 * is inactive marks itself as the way in; the box then stores the car, and an arm touched from
 * inside compares the indicators with the marked arm.
 */
#include "game/level/rules/JunctionIndicators.h"

#include "game/level/hud/UIManager.h"
#include "game/level/rules/RuleSteps.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

namespace {

constexpr Setting<bool> blinkerTutorialComplete{"blinkerTutorialComplete", false};

void ShowHintOnce() {
    if (blinkerTutorialComplete) return;
    QelGameConstants::SelectedInstructorMood = "Happy";
    if (UIManager::ui) UIManager::ui->ShowBlinkersNotification();
    blinkerTutorialComplete = true;
}

bool CameFrom(const TurnSubColliders* arm) { return arm && arm->enterFromThisSide; }

}  // namespace

void BlinkerReward::OnCarEnter(Collider& body) {
    if (myCar) return;
    ShowHintOnce();
    myCar = CarOf(body);
    isActive = true;
}

void BlinkerReward::OnCarExit(Collider&) {
    myCar = nullptr;
    isActive = false;
}

// An arm must be a direct child of the object that holds the box.
void TurnSubColliders::OnStart() { rewardCol = Owner().Parent()->Require<BlinkerReward>(); }

void TurnSubColliders::OnCarEnter(Collider&) {
    if (!rewardCol || !rewardCol->isActive) {
        enterFromThisSide = true;
    } else if (rewardCol->myCar) {
        JudgeIndicators(*rewardCol->myCar);
    }
}

void TurnSubColliders::JudgeIndicators(const VehicleControl& car) {
    const bool left = car.isLeftBlinkerOn;
    const bool right = car.isRightBlinkerOn;
    // The sides are mirrored because they are seen from the way out: a car that comes from the
    // south and leaves by the west arm has turned left, and looking in from the west, the south
    // lies to the right.
    if ((left && CameFrom(rightSide)) || (right && CameFrom(leftSide))) {
        ReportReward(reason2, Tariff::Blinkers);
    } else if (!left && !right && CameFrom(straightSide)) {
        // Praise in the penalty banner would come in red with a minus, as if a right choice had cost the player.
        InstructorSays(Mood::Happy, reason2);
    } else if (!InFreeDrive()) {
        ReportWarning(reason, Tariff::Blinkers);
    }
}

}  // namespace tarnhill
