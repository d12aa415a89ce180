#pragma once

#include <vector>

#include "content/city/RoadNetwork.h"

namespace tarnhill::City {

enum class District { Countryside, Houses, Centre, Flats, Industry };

/// From assets/city/scenery.json.
District DistrictAt(Vec3 point);
const AssetField& SceneryData();

/// Keeps track of which ground inside the town is taken, to the metre, while the scenery is planned.
class Land {
public:
    /// Roads, pavements, sites, the river and the railway are taken from the start.
    explicit Land(const RoadNetwork& network);

    bool IsFree(const Pose& middle, Vec2 size) const;
    void Take(const Pose& middle, Vec2 size);
    /// Takes the ground if it is free.
    bool TryTake(const Pose& middle, Vec2 size);
    void TakeAlong(const Polyline& line, float halfWidth);

private:
    /// -1 outside the town.
    int IndexOf(Vec3 point) const;
    template <class Visit>
    bool EveryCell(const Pose& middle, Vec2 size, Visit visit) const;

    Rect limits;
    std::vector<char> taken;
};

}  // namespace tarnhill::City
