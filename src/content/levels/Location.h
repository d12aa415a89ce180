#pragma once

#include "content/city/RoadNetwork.h"
#include "engine/core/Assets.h"

namespace tarnhill {

/// A place and a direction in the city, as a level file names it.
struct Location {
    Pose pose;
    const City::Way* way = nullptr;  ///< Null away from the roads.
    float distance = 0;              ///< Along `way`.

    Vec3 Direction() const { return Normalized(Flat(pose.rotation * kForward)); }
};

/// Reads the members of `field` that docs/levels.md lists under "Locations", and leaves its others alone.
Location ReadLocation(const AssetField& field);
const City::Way& ReadWayName(const AssetField& name);
const City::Place& ReadPlaceName(const AssetField& name);
/// [x, z] or [x, y, z], in the frame of `place` or, without one, of the world.
Vec3 ReadPoint(const AssetField& point, const City::Place* place);

/// The element that the member `key` of `field` gives the index of; the first when there is no such member.
template <class Element>
const Element& ReadElement(const AssetField& field, std::string_view key, const std::vector<Element>& elements) {
    const int index = field.Int(key, 0);
    if (index < 0 || index >= static_cast<int>(elements.size())) {
        field.Fail("\"" + std::string(key) + "\" must be below " + std::to_string(elements.size()));
    }
    return elements[index];
}

}  // namespace tarnhill
