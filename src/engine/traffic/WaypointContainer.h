#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill {

/// An ordered list of points for a car or a walker to pass.
class WaypointContainer : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;

    /// Adds a container object with one child for each world point.
    static WaypointContainer& Build(SceneObject& parent, const std::vector<Vec3>& points) {
        auto& container = parent.AddChild("Waypoints").Add<WaypointContainer>();
        for (const Vec3& point : points) {
            SceneObject& waypoint = container.Owner().AddChild(std::to_string(container.Count()));
            waypoint.SetPosition(point);
            container.waypoints.emplace_back(waypoint);
        }
        return container;
    }

    int Count() const { return static_cast<int>(waypoints.size()); }
    Vec3 At(int index) const { return waypoints.at(index)->Position(); }
};

}  // namespace tarnhill
