#pragma once

namespace tarnhill {

namespace City {

inline constexpr char kSceneName[] = "Roadsign_City";

/// The root objects of the opening bridge's two leaves. Each stands on its hinge and faces the middle of the river,
/// so a negative turn about its own x axis raises it, with its collider.
inline constexpr const char* kBridgeLeafNames[] = {"Bridge Leaf West", "Bridge Leaf East"};

/// Plans the scenery now, so that the first level doesn't have to.
void Prepare();

}  // namespace City

/// Registers the scene of the city: everything in it that stands still and is the same in every level.
void RegisterCity();

}  // namespace tarnhill
