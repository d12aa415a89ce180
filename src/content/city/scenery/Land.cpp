/*
 * Answers which district a point lies in and which ground is still free. Districts come from a
 * JSON file that is read on first use and kept. Free ground is a flat grid of one-metre cells over
 * the network's limits, which the constructor fills before planning begins. Rectangles and lines
 * both end up in EveryCell, which samples them point by point and finds the cell of each point
 * through IndexOf.
 */
#include "content/city/scenery/Land.h"

#include "engine/core/Assets.h"

namespace tarnhill::City {
namespace {

struct Area {
    District district;
    Rect extent;
};

std::vector<Area> ReadAreas() {
    std::vector<Area> areas;
    for (const AssetField& field : SceneryData()["districts"].Items()) {
        // The number from OneOf is cast straight to District, so these names must keep the enum's
        // order: "flats" comes fourth and District::Flats is 3.
        const int kind = field["kind"].OneOf({"countryside", "houses", "centre", "flats", "industry"});
        areas.push_back({District(kind), {field["min"].Vector2(), field["max"].Vector2()}});
    }
    return areas;
}

}  // namespace

const AssetField& SceneryData() {
    static const AssetField data = Assets::ReadJson("city/scenery.json");
    return data;
}

District DistrictAt(Vec3 point) {
    static const std::vector<Area> areas = ReadAreas();
    // The first area that contains the point wins, so where areas overlap their order in the file
    // decides.
    for (const Area& area : areas) {
        if (area.extent.Contains({point.x, point.z})) return area.district;
    }
    return District::Countryside;
}

Land::Land(const RoadNetwork& network) : limits(network.limits), taken(int(limits.Size().x) * int(limits.Size().y)) {
    for (const Road& road : network.roads) {
        TakeAlong(road.ways[0].centre, road.halfWidth + kPavementWidth);
        for (const Way& way : road.ways) TakeAlong(KerbCorner(way), kPavementWidth - 0.5f);
    }
    for (const Junction& junction : network.junctions) {
        // Two overlapping rectangles make a plus that leaves out a 5.5 m square at each corner: a
        // half size of 12 gives arms 24 long and 13 wide.
        const Vec2 core = 2.f * junction.halfSize - 11.f;
        Take({junction.position, {}}, {core.x, 2 * junction.halfSize.y});
        Take({junction.position, {}}, {2 * junction.halfSize.x, core.y});
    }
    for (const Place& place : network.places) {
        if (place.IsSite()) Take(place.pose, place.size + 1.f);
    }
    TakeAlong(network.railway.line, network.railway.halfWidth + 1);
    const River& river = network.river;
    Take({{(river.west + river.east) / 2, 0, limits.Center().y}, {}}, {river.east - river.west + 10, limits.Size().y});
}

int Land::IndexOf(Vec3 point) const {
    const Vec2 size = limits.Size();
    const Vec2 place = Vec2{point.x, point.z} - limits.min;
    // Negatives are tested before the casts below, which round towards zero and would put -0.5 in
    // cell 0.
    if (place.x < 0 || place.y < 0 || place.x >= int(size.x) || place.y >= int(size.y)) return -1;
    return int(place.y) * int(size.x) + int(place.x);
}

template <class Visit>
bool Land::EveryCell(const Pose& middle, Vec2 size, Visit visit) const {
    constexpr float kStep = 0.9f;
    // Rounding up keeps samples less than a metre apart: 10 m gives 12 columns, 0.83 m each. A
    // size of zero still samples the middle.
    const int columns = int(size.x / kStep) + 1, rows = int(size.y / kStep) + 1;
    const Vec3 across = middle.rotation * kRight * size.x, along = middle.rotation * kForward * size.y;
    for (int row = 0; row <= rows; ++row) {
        Vec3 point = middle.position + along * (float(row) / rows - 0.5f) - across / 2.f;
        const Vec3 step = across / float(columns);
        for (int column = 0; column <= columns; ++column, point += step) {
            if (!visit(IndexOf(point))) return false;
        }
    }
    return true;
}

bool Land::IsFree(const Pose& middle, Vec2 size) const {
    // A metre short on every side, so that neighbours that only touch don't share a cell.
    const Vec2 inner{std::max(size.x - 2.2f, 0.f), std::max(size.y - 2.2f, 0.f)};
    // Ground outside the town counts as taken here, while Take just ignores it.
    return EveryCell(middle, inner, [this](int index) { return index >= 0 && !taken[index]; });
}

void Land::Take(const Pose& middle, Vec2 size) {
    EveryCell(middle, size, [this](int index) {
        if (index >= 0) taken[index] = true;
        return true;
    });
}

bool Land::TryTake(const Pose& middle, Vec2 size) {
    if (!IsFree(middle, size)) return false;
    Take(middle, size);
    return true;
}

void Land::TakeAlong(const Polyline& line, float halfWidth) {
    const std::vector<Vec3>& points = line.Points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 step = Flat(points[i] - points[i - 1]);
        Take({points[i] - step / 2.f, LookRotation(step)}, {2 * halfWidth, Length(step)});
    }
}

}  // namespace tarnhill::City
