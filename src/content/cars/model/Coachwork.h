#pragma once

#include "content/cars/model/BodyShape.h"
#include "engine/render/Material.h"

namespace tarnhill {

/// The whole outside of a car but its wheels: hull and cabin with arches, windows, doors, parts and decals. At high
/// detail it has a lining as well. Throws `AssetError` when the description asks for absurdly much.
Shell BuildCoachwork(const CarDescription& car, const BodyShape& shape, Detail detail);

/// The middle of the facets of one finish on the right of the car, at its front or its rear.
std::optional<Vec3> FindLamp(const Shell& coachwork, Finish::Kind kind, bool atFront);

/// Sets the brush for a finish that has no material of its own. Lamps glow at night if `lampsOn`.
void PaintFinish(MeshBuilder& builder, Finish finish, bool lampsOn = false);

/// A soft dark patch for the road under a car; it needs `GroundShadeMaterial`.
void AddGroundShade(MeshBuilder& builder, Vec3 carSize);
MaterialPtr GroundShadeMaterial();

}  // namespace tarnhill
