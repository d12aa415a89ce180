#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Animator;
class SegmentedControl;

struct Instructor {
    std::string Name;
    Sprite Happy;
    Sprite Stern;
};

struct InstructorGroup {
    std::string GroupName;
    std::vector<Instructor> _Instructors;
};

/// The instructors, by group number. It is the resource `kResource`.
struct InstructorData {
    static constexpr const char* kResource = "InstructorData";

    std::vector<InstructorGroup> _InstructorGroups;

    /// Of an instructor drawn anew from the group; a number that names no group counts as the nearest that does.
    Sprite GetHappyImage(int group) const { return Draw(group).Happy; }
    Sprite GetSternImage(int group) const { return Draw(group).Stern; }

private:
    const Instructor& Draw(int group) const;
};

/// Shows an instructor of the chosen group, in the current mood, in the image on its object.
class LoadInstructorImage : public Component {
public:
    /// The shared resource when left empty.
    std::shared_ptr<const InstructorData> _instructorData;

    void SetProperInstructorMood();

private:
    void OnEnable() override { SetProperInstructorMood(); }
};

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
