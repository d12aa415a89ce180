#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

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

}  // namespace tarnhill
