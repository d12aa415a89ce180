/*
 * Moves a headlight lesson on by one stage per tap. Each line goes to both panels' texts, and only
 * the panel for the stored driving side is shown, so a change of side keeps the current words.
 */
#include "game/level/hud/NightTutorial.h"

#include "engine/ui/Text.h"
#include "game/level/LevelSupport.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {
constexpr float kPraiseSeconds = 4;
}  // namespace

void NightTutorial::OnStart() {
    if (nightTutorialDone) Owner().SetActive(false);
    Say("NIGHT DRIVING IS DIFFICULT WITHOUT HEADLIGHTS!\nPLEASE SWITCH THEM ON NOW.");
    UpdateNightTutorial();
}

void NightTutorial::UpdateText() {
    UpdateNightTutorial();
    // Counts from 0: the first tap asks for high beam, the second praises and hides after 4
    // seconds.
    const int tap = textCounter++;
    if (tap == 0) {
        Say("GREAT! NOW TAP AGAIN TO SHIFT TO HIGH BEAM LIGHTS.");
    } else if (tap == 1) {
        Say("WELL DONE!\nDRIVE SAFELY!");
        After(kPraiseSeconds, [this] { Owner().SetActive(false); });
    } else {
        // Completion is stored here alone, so a player who stops after two taps gets the lesson
        // again.
        Owner().SetActive(false);
        nightTutorialDone = true;
    }
}

void NightTutorial::UpdateNightTutorial() {
    const bool isLeftHanded = *QelGameConstants::CurrentDrivingType == DrivingType::LEFTHAND;
    SetShown(panel1, isLeftHanded);
    SetShown(panel2, !isLeftHanded);
}

void NightTutorial::HidePopUp() {
    SetShown(panel1, false);
    SetShown(panel2, false);
}

void NightTutorial::Say(const char* words) { instructionsText->text = instructionsText2->text = words; }

}  // namespace tarnhill
