#pragma once

#include "content/theme/Placement.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

/// The hourly and the daily challenge side by side, in a band 76 high.
void AddChallengeWidgets(SceneObject& parent, const Theme::Place& place);

}  // namespace tarnhill
