/*
 * Lets the player pick one of two instructor groups and then moves on to the next scene. The
 * segmented control drives it: a change of segment animates the two pictures, stores the group and
 * logs the tap. The subscription lasts only while the component is enabled.
 */
#include "game/menus/startup/Instructors.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/SegmentedControl.h"
#include "game/level/LevelSupport.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Qel = QelGameConstants;

void InstructorScreen::OnCreate() {
    // Cleared before the stored group is selected, so that restoring it isn't handled and logged
    // as a tap. OnEnable() subscribes the handler.
    InstructorControl->onValueChanged.Clear();
    InstructorControl->SetSelectedSegmentIndex(Qel::SelectedInstructorGroup);
    SourceForEvent = Scenes::Active().Name() == "Settings" ? "settings" : "intro";
}

void InstructorScreen::OnEnable() {
    InstructorControl->onValueChanged.Subscribe(this, [this](int index) { SetInstructorGroup(index); });
}

void InstructorScreen::OnDisable() {
    // The control may already be gone when the whole scene is torn down.
    if (InstructorControl) InstructorControl->onValueChanged.Unsubscribe(this);
}

void InstructorScreen::OnStart() {
    SetShown(nextButton, false);
    if (ClaimOneTimeFlag("FTUE_Instructor_Screen")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_instructor_screen", "shown", "shown", false);
    }
}

void InstructorScreen::SetInstructorGroup(int index) {
    // Each picture gets a trigger on every change, so the one chosen before returns to normal.
    // Index 1 sends "Normal" to the first and "Pressed" to the second.
    InstructorSetZero->SetTrigger(index == 0 ? "Pressed" : "Normal");
    InstructorSetOne->SetTrigger(index == 1 ? "Pressed" : "Normal");
    Qel::SelectedInstructorGroup = index;
    const char* button = Qel::SelectedInstructorGroup != 0 ? "5) select_instructor_right" : "4) select_instructor_left";
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"source", SourceForEvent}, {"button_name", button}}, false);
}

void InstructorScreen::SetNextButton() { SetShown(nextButton, true); }

void InstructorScreen::LoadNextScene() {
    // Returns before the one-time flag is claimed, so a visit from the settings doesn't use up the
    // first trip to "AvatarScene".
    if (*Qel::PreviousScene != "Intro") return Scenes::Load("Settings");
    Scenes::Load(ClaimOneTimeFlag("FTUE_LevelSelect") ? "AvatarScene" : "Menu");
}

}  // namespace tarnhill
