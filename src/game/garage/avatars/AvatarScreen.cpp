/*
 * Shows two default avatars side by side and stores the chosen one as the current avatar. The
 * models are placed in `OnCreate`, before `OnStart` subscribes to the control, so a choice finds
 * them in place. The control's index, `selectButtons` and `ftue_Avatars` share one order.
 */
#include "game/garage/avatars/AvatarScreen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/ui/SegmentedControl.h"
#include "game/level/LevelSupport.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void AvatarScreen::OnCreate() {
    AvatarControl->onValueChanged.Clear();
    LoadFTUEAvatars();
    // Both wave until a choice is made.
    for (const SceneObject* model : ftue_Avatars) {
        if (model) AnimateAvatar(*model, true);
    }
}

void AvatarScreen::OnStart() {
    SetShown(nextButton, false);
    AvatarControl->onValueChanged.Subscribe(this, [this](int index) { SetDefaultAvatar(index); });
    if (ClaimOneTimeFlag("FTUE_Avatar_Screen")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_avatar_screen", "shown", "shown", false);
    }
}

void AvatarScreen::OnDisable() {
    // The control may already be gone when the screen is torn down.
    if (AvatarControl) AvatarControl->onValueChanged.Unsubscribe(this);
}

void AvatarScreen::LoadFTUEAvatars() {
    ftue_Avatars = {InstantiateAvatar(AvatarIndex(QelGameConstants::DefaultAvatar1), *selectButtons[0]),
                    InstantiateAvatar(AvatarIndex(QelGameConstants::DefaultAvatar2), *selectButtons[1])};
}

// Index 0 presses the left button, makes the left model's avatar current and sets it waving, while
// the right one goes idle. An index that matches neither side leaves `CurrentAvatar` as it was.
void AvatarScreen::SetDefaultAvatar(int index) {
    LeftAvatarButton->SetTrigger(index == 0 ? "Pressed" : "Normal");
    RightAvatarButton->SetTrigger(index == 1 ? "Pressed" : "Normal");
    for (int side = 0; side < std::ssize(ftue_Avatars); ++side) {
        const SceneObject* model = ftue_Avatars[side];
        if (!model) continue;
        if (side == index) QelGameConstants::CurrentAvatar = model->name;
        AnimateAvatar(*model, side == index);
    }
}

void AvatarScreen::SetNextButton() { SetShown(nextButton, true); }

void AvatarScreen::LoadNextScene() { Scenes::Load("Menu"); }

}  // namespace tarnhill
