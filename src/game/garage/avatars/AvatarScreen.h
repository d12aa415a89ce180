#pragma once

#include <array>

#include "game/garage/avatars/AvatarModels.h"

namespace tarnhill {

class Animator;
class SegmentedControl;

/// The first run's choice between the two default avatars. Pairs are left, then right.
class AvatarScreen : public AvatarPlacer {
public:
    Ref<SegmentedControl> AvatarControl;
    std::array<Ref<SceneObject>, 2> selectButtons;  ///< The models go under these.
    Ref<Animator> LeftAvatarButton, RightAvatarButton;
    Ref<SceneObject> nextButton;

    void LoadFTUEAvatars();
    void SetDefaultAvatar(int index);
    void SetNextButton();
    void LoadNextScene();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    std::array<Ref<SceneObject>, 2> ftue_Avatars;  ///< Absent for one that the catalogue lacks.
};

}  // namespace tarnhill
