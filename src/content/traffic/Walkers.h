#pragma once

#include "content/figures/FigureLook.h"
#include "engine/core/SceneObject.h"

namespace tarnhill {

class PedestrianRoadSign;

/// A pedestrian who stands at `from` until the player's car enters `trigger`, a volume with a box collider, and then
/// walks to `to`. Hitting them ends the level. Their `MoveForward` is enabled exactly while they are on their way.
PedestrianRoadSign& AddCrossingPedestrian(SceneObject& parent, const FigureLook& look, Vec3 from, Vec3 to,
                                          SceneObject& trigger);

/// Registers "Peds": people on the pavements near the running level's route.
void RegisterPedestrians();

}  // namespace tarnhill
