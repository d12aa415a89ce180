#pragma once

#include "content/parking/Spots.h"

/// The glowing paint and the arrows that show a level's spots. Paint is modelled with x along the heading.
namespace tarnhill::Markings {

/// Adds the child "Marking", whose paint lies at the height `ground`. `size` runs between the middles of the lines.
void AddBay(SceneObject& parent, const SpotPlan& plan, Vec2 size, float ground);
/// Adds the child "Badge", a letter that floats over the bay and faces the camera until the car gets there.
void AddBayBadge(SceneObject& spot, const SpotPlan& plan);
/// Also adds the floating child "CheckPoint".
void AddGate(SceneObject& spot, const SpotPlan& plan);
/// Along the road, in metres.
inline constexpr float kStopBoxLength = 6;
/// Of the painted lines, in metres.
inline constexpr float kLineWidth = 0.18f;

/// The pin that floats over the spot to drive to.
void BuildTargetPin(SceneObject& root);
/// A flat arrow, `length` long, that points along z and is drawn over everything.
void AddGuideArrow(SceneObject& object, float length);

}  // namespace tarnhill::Markings
