#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

class Animator;
class SegmentedControl;

/// The choice between the two instructor groups, on its own screen or in the settings.
class InstructorScreen : public Component {
public:
    Ref<SegmentedControl> InstructorControl;  ///< The segment's index is the group number.
    Ref<SceneObject> nextButton;
    /// Of the two pictures, with the triggers "Normal" and "Pressed".
    Ref<Animator> InstructorSetZero, InstructorSetOne;

    void SetInstructorGroup(int index);
    void SetNextButton();
    void LoadNextScene();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::string SourceForEvent;
};

}  // namespace tarnhill
