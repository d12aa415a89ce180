/*
 * Stages the moment when a driver is caught on camera. Driving too fast into a speed trap slows
 * time and books the offence at once, and the popup follows after the delay; the red-light popup
 * comes without either. Both end in `FreezeAndAsk`, whose Ok sets time to full speed and so also
 * ends the slow motion.
 */
#include "game/level/rules/EnforcementCameras.h"

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "framework/ui/dialogs/DialogInstance.h"
#include "game/Wording.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {

using namespace RuleSteps;

namespace {

// Runs as the popup's `onOk`, so the event is logged at the answer and not at the opening.
void LogPopupAnswered() {
    QelFirebaseHelper::LogParameters("speed_limit_violation_popup_shown",
                                     {{"chapter_name", ChapterName(QelGameConstants::gameMode)},
                                      {"current_level_played", QelGameConstants::CurrentLevelNumber()},
                                      {"Action", "continue"}});
}

}  // namespace

std::string PhotoEnforced_Trigger::reason() const { return InCapitals(ReasonMessage.FormatValue()); }

void PhotoEnforced_Trigger::OnCarEnter(Collider&) {
    const VehicleControl* car = PlayerCar();
    if (!car || car->speed <= allowedSpeedLimit) return;
    Time::SetScale(SlowTimeScale);
    After(Capturedelay, [this] { ScreenshotEffect(); });
    ReportBrokenRule(reason());
    NoteDetectedOffence();
    *QelGameConstants::totallevelCoinsDeducted += QelGameConstants::RoadSignsCoinsPenalty;
}

void PhotoEnforced_Trigger::ScreenshotEffect() {
    const VehicleControl* car = PlayerCar();
    // The speed is read anew, so a car that braked during the slow motion shows less than it had
    // on entry.
    const std::string clocked = "CLOCKED IN AT: " + std::to_string(car ? RoundToInt(car->speed) : 0) + " MPH";
    _popup = FreezeAndAsk(*this, "PhotoEnforcedPopup", LogPopupAnswered, clocked);
}

void ShowPhotoEnforcedPopup::ScreenshotEffect() {
    if (SpeedCam) SpeedCam->SetEnabled(false);
    _popup = FreezeAndAsk(*this, "PhotoEnforcedPopup_Signal", {}, "RED SIGNAL BROKEN");
}

}  // namespace tarnhill
