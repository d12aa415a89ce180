#pragma once

#include "content/theme/Placement.h"
#include "game/menus/startup/Instructors.h"

namespace tarnhill {

/// The two instructor groups side by side, "InstructorLeft" and "InstructorRight", each half as wide as the place.
/// The caller may give the returned component a `nextButton`.
InstructorScreen& AddInstructorChoice(SceneObject& parent, const Theme::Place& place);

}  // namespace tarnhill
