#pragma once

#include <array>
#include <vector>

#include "content/city/RoadNetwork.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

/// Puts a mast with its signal heads beyond the stop line of each approach, where a waiting driver can see it.
/// Returns the objects that hold all their lit red, yellow and green lamps.
std::array<Ref<SceneObject>, 3> BuildTrafficLightModels(SceneObject& parent,
                                                        const std::vector<const City::Way*>& approaches);

}  // namespace tarnhill
