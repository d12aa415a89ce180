#pragma once

#include "content/levels/RouteGuide.h"
#include "engine/core/Assets.h"

namespace tarnhill {

/// Draws the line, the road legs and the parking spots from a level's "start" and "route". Throws `AssetError`
/// for a step that can't be driven. Free corners are rounded to at least `leastRadius`, where there is room.
RouteGuide PlanRoute(const AssetField& level, float leastRadius = 0);

/// The line through `points`, with every corner rounded to `radius` or as near to it as there is room for.
Polyline RoundedPath(const std::vector<Vec3>& points, float radius);

}  // namespace tarnhill
