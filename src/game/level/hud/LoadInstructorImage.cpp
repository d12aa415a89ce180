/*
 * Draws a random instructor from the selected group and puts the picture that fits the current
 * mood on the object's image.
 */
#include "game/level/hud/LoadInstructorImage.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

using Qel = QelGameConstants;

const Instructor& InstructorData::Draw(int group) const {
    const int last = static_cast<int>(_InstructorGroups.size()) - 1;
    // Group numbers outside the list go to the nearest end: with three groups, 5 picks index 2 and
    // -1 picks index 0.
    return Random().Pick(_InstructorGroups.at(Clamp(group, 0, last))._Instructors);
}

void LoadInstructorImage::SetProperInstructorMood() {
    // Loaded at first use and then kept; if loading fails, the image keeps its sprite.
    if (!_instructorData) _instructorData = Resources::Load<InstructorData>(InstructorData::kResource);
    if (!_instructorData) return;
    const int group = Qel::SelectedInstructorGroup;
    Owner().Require<Image>().sprite = Qel::SelectedInstructorMood == "Happy" ? _instructorData->GetHappyImage(group)
                                                                             : _instructorData->GetSternImage(group);
}

}  // namespace tarnhill
