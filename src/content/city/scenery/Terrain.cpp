/*
 * Plans the ground in three passes over one plan: flat cells inside the fence, hills outside it,
 * then the hedge and wall between them. The passes share no state but the plan, reading its road
 * network and adding to its scenery. Surfaces are handed over as callbacks that draw later, so
 * those capture their corners by value. Heights and colours come from fixed functions of position,
 * which lets neighbouring cells agree along their common edges.
 */
#include <algorithm>

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Props.h"

namespace tarnhill::City {
namespace {

constexpr float kHillsReach = 330;  ///< How far the land goes on beyond the town's fence.
constexpr float kVerge = 10;        ///< Level ground beyond the fence.

/// Smooth hummocks from 0 to 1, about `scale` metres across.
float Noise(Vec3 point, float scale) {
    // The height of the point plays no part. The two sine terms swing by 0.25 each around 0.5,
    // which keeps the result between 0 and 1.
    const float x = point.x / scale, z = point.z / scale;
    return 0.5f + 0.25f * std::sin(x * 2.1f + 1.7f * std::sin(z * 1.3f)) +
           0.25f * std::sin(z * 2.4f + 1.9f * std::sin(x * 1.1f + 2));
}

/// The ground beyond the town: hills, with a valley for the river and cuttings for the railway and the hill road.
class Hills {
public:
    // Keeps pointers into `network.roads`, so the network must outlive this object and its roads
    // must not be moved. A road counts as a country road once one point of its first way lies
    // beyond the fence.
    explicit Hills(const RoadNetwork& roads) : network(roads) {
        for (const Road& road : network.roads) {
            if (std::ranges::any_of(road.ways[0].centre.Points(),
                                    [this](Vec3 point) { return BeyondFence(point) > 0; })) {
                countryRoads.push_back(&road);
            }
        }
    }

    // Exactly 0 inside the fence and on it, which callers test for. Outside a corner it is the
    // straight distance: 3 metres out along x and 4 along z give 5. The y of `limits` is the
    // world's z.
    float BeyondFence(Vec3 point) const {
        const Rect& limits = network.limits;
        return Length(Vec2{std::max({limits.min.x - point.x, point.x - limits.max.x, 0.f}),
                           std::max({limits.min.y - point.z, point.z - limits.max.y, 0.f})});
    }

    // Negative between the banks. The river is taken to run straight along z, so only x matters.
    float FromRiver(Vec3 point) const { return std::max(network.river.west - point.x, point.x - network.river.east); }

    /// The distance from the edge of the nearest country road, and that road's height.
    Vec2 FromRoad(Vec3 point) const {
        Vec2 nearest{kInfinity, 0};
        for (const Road* road : countryRoads) {
            const Polyline& line = road->ways[0].centre;
            // The nearest spot is looked up from a fixed height of 12, whatever height the caller
            // passed, and the gap is then measured flat. The gap is negative on the road itself
            // and stays infinite when there are no country roads.
            const Vec3 onRoad = line.PointAt(line.Project({point.x, 12, point.z}));
            const float gap = Length(Flat(onRoad - point)) - road->halfWidth;
            if (gap < nearest.x) nearest = {gap, onRoad.y};
        }
        return nearest;
    }

    float HeightAt(Vec3 point) const {
        const float beyond = BeyondFence(point);
        // Broad hills start at the verge and reach full height 270 metres out; small hummocks do
        // so at 55. At 140 metres the broad part is at half strength, between 21 and 58.5 metres
        // high.
        float height = SmoothStep(0, 1, (beyond - kVerge) / 260) * (42 + 75 * Noise(point, 210)) +
                       SmoothStep(0, 1, (beyond - kVerge) / 45) * 9 * Noise(point, 55);
        // Flat for the first 8 metres from the bank, with the full height back at 158 metres.
        height *= SmoothStep(0, 1, (FromRiver(point) - 8) / 150);

        const Polyline& track = network.railway.line;
        const float pastPortal = std::max(track.PointAt(0).x - point.x, point.x - track.PointAt(track.Length()).x);
        const float fromTrack = std::abs(point.z - track.PointAt(0).z);
        // Past a tunnel mouth the land is raised to at least 15 metres over the track, fading out
        // 90 metres to the side. Between the mouths it is cut down instead: level up to 12 metres
        // from the track, untouched from 52. Only the z of the track's start is used, so the track
        // must run along x.
        height = pastPortal > 0.1f ? std::max(height, SmoothStep(15, 0, fromTrack / 90))
                                   : height * SmoothStep(0, 1, fromTrack / 40 - 0.3f);

        const Vec2 road = FromRoad(point);
        if (beyond == 0 || road.x > 130) return height;
        const float crags = 7 * Noise(point, 11) * Clamp01((height - road.y) / 40);
        // Up to 11 metres from the road's edge the ground lies 0.7 below the road, so that it
        // doesn't poke through. From there it blends into the hill, with crags that grow with the
        // height of the hill above the road and are strengthened between 14 and 26 metres.
        return Lerp(road.y - 0.7f, height + crags, SmoothStep(0, 1, (road.x - 11) / 119)) +
               crags * Clamp01((road.x - 14) / 12);
    }

private:
    const RoadNetwork& network;
    std::vector<const Road*> countryRoads;
};

/// Adds evenly spaced lines up to `to`.
void AddLines(std::vector<float>& lines, float to, float spacing) {
    // Goes on from the last line, so `lines` must not be empty and `to` should lie beyond it. From
    // 0 to 100 at a spacing of 36 gives three steps of 33.3. An infinite spacing gives a single
    // step. The last line is `to` itself, free of rounding, so later comparisons with it hold.
    const float from = lines.back();
    const int count = std::max(1, RoundToInt((to - from) / spacing));
    for (int i = 1; i <= count; ++i) lines.push_back(i == count ? to : Lerp(from, to, float(i) / count));
}

Color GroundColour(District district, Vec3 point) {
    if (district == District::Centre) return Colours::kPlaza;
    const Color grass = Lerp(Colours::kGrass.Shaded(0.92f), Color::Hex(0x96C65C), Noise(point, 48));
    return district == District::Industry ? Lerp(Colours::kDryGrass, Colours::kGravel, Noise(point, 60)) : grass;
}

/// The town's roads that run straight along x or z at ground level. The town's ground needn't go under them.
class GridRoads {
public:
    explicit GridRoads(const RoadNetwork& roads) : network(roads) {
        for (const Road& road : network.roads) {
            const std::vector<Vec3>& points = road.ways[0].centre.Points();
            if (points.size() < 2 || std::ranges::any_of(points, [](Vec3 point) { return point.y > kLevel; })) continue;
            const Vec3 from = glm::min(points.front(), points.back()), to = glm::max(points.front(), points.back());
            for (int axis : {0, 2}) {
                // A road qualifies when its points share one x or one z to within a centimetre;
                // bent and slanting roads get no strip.
                if (std::ranges::all_of(points,
                                        [&](Vec3 point) { return std::abs(point[axis] - from[axis]) < kLevel; }))
                    strips.push_back({from, to, road.halfWidth});
            }
        }
    }

    /// How far the ground may stay back from a line along x or z without leaving a gap: half the width of the road
    /// that runs along all of it, less an overlap, or 0 where there is no such road.
    float SetbackAlong(Vec3 from, Vec3 to) const {
        constexpr float kOverlap = 0.3f;
        const int steps = std::max(1, static_cast<int>(Distance(from, to)));
        float halfWidth = kInfinity;
        // Samples the line about once a metre. One sample on neither a strip nor a junction makes
        // the answer 0, since the ground would show a hole there. The narrowest road decides: half
        // widths of 4 and 6 give 3.7. A line that touches junctions alone also gives 0.
        for (int step = 0; step <= steps; ++step) {
            const Vec3 point = Lerp(from, to, float(step) / steps);
            const Strip* strip = StripAt(point);
            if (strip) halfWidth = std::min(halfWidth, strip->halfWidth);
            if (!strip && !IsInJunction(point)) return 0;
        }
        return halfWidth == kInfinity ? 0 : std::max(halfWidth - kOverlap, 0.f);
    }

private:
    static constexpr float kLevel = 0.01f;

    struct Strip {
        Vec3 from, to;  ///< The ends of the centre line, least first.
        float halfWidth;
    };

    const Strip* StripAt(Vec3 point) const {
        // A strip has no width here, so the point must be on the road's centre line to within a
        // centimetre. Being beside it on the tarmac isn't enough.
        const auto covers = [&](const Strip& strip) {
            return point.x > strip.from.x - kLevel && point.x < strip.to.x + kLevel &&
                   point.z > strip.from.z - kLevel && point.z < strip.to.z + kLevel;
        };
        const auto strip = std::ranges::find_if(strips, covers);
        return strip == strips.end() ? nullptr : &*strip;
    }

    bool IsInJunction(Vec3 point) const {
        return std::ranges::any_of(network.junctions, [&](const Junction& junction) {
            const Vec3 offset = point - junction.position;
            return !junction.isInterchange && junction.position.y < kLevel &&
                   std::abs(offset.x) <= junction.halfSize.x && std::abs(offset.z) <= junction.halfSize.y;
        });
    }

    const RoadNetwork& network;
    std::vector<Strip> strips;
};

/// The corners are those of the cell's lines; its ground stays back under roads that run along them.
void AddTownCell(Scenery& scenery, const GridRoads& roads, Vec3 min, Vec3 max) {
    const District district = DistrictAt((min + max) / 2.f);
    const Vec3 southEast{max.x, 0, min.z}, northWest{min.x, 0, max.z};
    // Each side is drawn in by the road along that side: the west and south edges move `from`, the
    // east and north edges move `to`. A cell that is used up by its roads adds no surface.
    const Vec3 from = min + Vec3{roads.SetbackAlong(min, northWest), 0, roads.SetbackAlong(min, southEast)};
    const Vec3 to = max - Vec3{roads.SetbackAlong(southEast, max), 0, roads.SetbackAlong(northWest, max)};
    if (from.x >= to.x || from.z >= to.z) return;
    scenery.AddSurface({from, to}, [=](MeshBuilder& mesh, Detail) {
        // The terrain slot may already hold other cells, so the triangles count from the number of
        // vertices found there.
        const auto first = std::uint32_t(mesh.Slot(kTerrain).Data().vertices.size());
        for (Vec3 corner : {from, Vec3{from.x, 0, to.z}, to, Vec3{to.x, 0, from.z}}) {
            mesh.Paint(GroundColour(district, corner)).AddVertex(corner, kUp);
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first, first + 2, first + 3);
    });
}

/// Its cells end under roads, where a change of district doesn't show.
void PlanTownGround(Plan& plan) {
    const RoadNetwork& network = plan.network;
    const GridRoads roads(network);
    std::vector<float> xs{network.limits.min.x, network.limits.max.x, network.river.west, network.river.east};
    std::vector<float> zs{network.limits.min.y, network.limits.max.y, network.railway.line.PointAt(0).z};
    for (const Junction& junction : network.junctions) {
        xs.push_back(junction.position.x);
        zs.push_back(junction.position.z);
    }
    for (std::vector<float>* lines : {&xs, &zs}) {
        std::ranges::sort(*lines);
        std::vector<float> divided{lines->front()};
        for (float line : *lines) {
            // Skips duplicates, such as two junctions with the same x, which would make cells
            // without width.
            if (line > divided.back()) AddLines(divided, line, 36);
        }
        *lines = divided;
    }
    for (std::size_t x = 1; x < xs.size(); ++x) {
        // The banks are lines themselves, so no cell lies half in the river and testing its
        // eastern line is enough.
        if (xs[x] > network.river.west && xs[x] <= network.river.east) continue;
        for (std::size_t z = 1; z < zs.size(); ++z)
            AddTownCell(plan.scenery, roads, {xs[x - 1], 0, zs[z - 1]}, {xs[x], 0, zs[z]});
    }
}

void DrawHillFacet(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 middle = (a + b + c) / 3.f;
    // 0 for level ground and 1 for a cliff. Rock begins to show at 0.27, a slope of about 43
    // degrees, and has replaced the turf at 0.395, about 53 degrees.
    const float steepness = 1 - std::abs(Normalized(Cross(b - a, c - a)).y);
    const Color turf = Lerp(GroundColour(District::Countryside, middle), Color::Hex(0x559A55), middle.y / 60);
    const float facet = 0.94f + 0.12f * Noise(middle, 1.7f);
    mesh.Paint(Lerp(turf, Colours::kRock.Shaded(facet), (steepness - 0.27f) * 8).Shaded(facet)).Triangle(a, b, c);
}

// The corners go round the cell from least x and z: up z, along x, and back down z. Both the
// facets and the placing of trees rely on that order and on the diagonal from corner 0 to corner
// 2.
void AddHillCell(Plan& plan, const Hills& hills, const std::array<Vec3, 4>& corners, RandomStream& random) {
    Bounds bounds;
    for (Vec3 corner : corners) bounds.Include(corner);
    plan.scenery.AddSurface(bounds, [corners](MeshBuilder& mesh, Detail) {
        DrawHillFacet(mesh.Slot(kTerrain), corners[0], corners[1], corners[2]);
        DrawHillFacet(mesh, corners[0], corners[2], corners[3]);
    });

    constexpr float kAreaPerTree = 300;
    const Vec3 size = bounds.Size();
    const bool isSeenClosely = hills.BeyondFence(bounds.Center()) < 130 || hills.FromRoad(bounds.Center()).x < 70;
    const float density = SmoothStep(0.15f, 1.5f, Noise(bounds.Center(), 90)) * (isSeenClosely ? 1 : 0.3f);
    // The random part turns the fraction into a chance. A cell of 44 by 44 metres at density 0.5
    // works out at 3.2, so it gets 3 trees and sometimes 4. Trees that land on the track, the
    // river or a road are dropped, not moved.
    for (int trees = int(size.x * size.z / kAreaPerTree * density + random.Value()); trees > 0; --trees) {
        const float u = random.Value(), v = random.Value();
        // Puts the tree on the facet itself, not on a plane through the whole cell. With u 0.7 and
        // v 0.2 it goes 0.2 along the diagonal and 0.5 towards corner 3, staying in the second
        // facet.
        const Vec3 base = corners[0] + (corners[2] - corners[0]) * std::min(u, v) +
                          (corners[u > v ? 3 : 1] - corners[0]) * std::abs(u - v);
        const bool isOnTrack = std::abs(base.z - plan.network.railway.line.PointAt(0).z) < 12;
        if (!isOnTrack && hills.FromRiver(base) > 4 && hills.FromRoad(base).x > 6)
            AddDistantTree(plan.scenery, base, random);
    }
}

void PlanHills(Plan& plan) {
    const RoadNetwork& network = plan.network;
    const Rect& limits = network.limits;
    const Polyline& track = network.railway.line;
    constexpr float kCoarse = 44, kFine = 15;
    // Finer in the north-west, where the hill road is. Some lines hug the river and the tunnel mouths.
    std::vector<float> xs{limits.min.x - kHillsReach}, zs{limits.min.y - kHillsReach};
    // Each run is {where it ends, spacing} and starts where the one before ended, so the ends must
    // ascend. The pairs 2 metres apart make the steep faces at the tunnel mouths, where HeightAt
    // jumps from cutting to hillside. The river is crossed in one step, as its cells are left out.
    for (Vec2 run : {Vec2{track.PointAt(0).x - 2, kCoarse},
                     {track.PointAt(0).x, kCoarse},
                     {limits.min.x, kFine},
                     {50, kFine},
                     {network.river.west, 30},
                     {network.river.east, kInfinity},
                     {limits.max.x, kCoarse},
                     {track.PointAt(track.Length()).x, kFine},
                     {track.PointAt(track.Length()).x + 2, kCoarse},
                     {limits.max.x + kHillsReach, kCoarse}}) {
        AddLines(xs, run.x, run.y);
    }
    for (Vec2 run : {Vec2{limits.min.y, kCoarse},
                     {track.PointAt(0).z - 9, kCoarse},
                     {track.PointAt(0).z + 9, kCoarse},
                     {limits.max.y, kCoarse},
                     {limits.max.y + 240, kFine},
                     {limits.max.y + 100 + kHillsReach, kCoarse}}) {
        AddLines(zs, run.x, run.y);
    }

    const Hills hills(network);
    // Heights are worked out once per crossing and shared by the cells around it, which leaves no
    // cracks. On the fence they are 0, to meet the town's ground.
    std::vector<std::vector<Vec3>> grid;
    for (float x : xs) {
        grid.emplace_back();
        for (float z : zs)
            grid.back().push_back({x, hills.BeyondFence({x, 0, z}) > 0 ? hills.HeightAt({x, 0, z}) : 0, z});
    }
    // The seed is fixed and one stream serves the cells in turn, so a change to the lines or to
    // their order moves the trees.
    RandomStream random(7);
    for (std::size_t x = 1; x < xs.size(); ++x) {
        for (std::size_t z = 1; z < zs.size(); ++z) {
            const Vec3 middle = (grid[x - 1][z - 1] + grid[x][z]) / 2.f;
            // The fence and the banks are grid lines, so a cell's middle speaks for the whole
            // cell.
            if (hills.BeyondFence(middle) == 0 || hills.FromRiver(middle) < 0) continue;
            AddHillCell(plan, hills, {grid[x - 1][z - 1], grid[x - 1][z], grid[x][z], grid[x][z - 1]}, random);
        }
    }
}

/// A hedge with a tall unseen wall behind it, open only to the river, the railway and the hill road.
void PlanBoundary(Plan& plan) {
    const Rect& limits = plan.network.limits;
    const Hills hills(plan.network);
    const Vec3 corners[] = {{limits.min.x, 0, limits.min.y},
                            {limits.min.x, 0, limits.max.y},
                            {limits.max.x, 0, limits.max.y},
                            {limits.max.x, 0, limits.min.y}};
    for (int side = 0; side < 4; ++side) {
        const Polyline line({corners[side], corners[(side + 1) % 4]});
        float wallStart = 0, hedgeStart = 0;
        for (float along = 1; along <= line.Length(); ++along) {
            const Vec3 point = line.PointAt(along);
            // Also true on the last step of a side, which closes the runs still open there. Side 1
            // is the one with the greatest z, where the hill road leaves.
            const bool isWallOpen = along + 1 > line.Length() || (side == 1 && hills.FromRoad(point).x < 1.2f);
            const bool isOnTrack =
                std::abs(point.z - plan.network.railway.line.PointAt(0).z) < plan.network.railway.halfWidth;
            if (isWallOpen || isOnTrack || hills.FromRiver(point) < 0) {
                if (along - hedgeStart > 2)
                    AddFence(plan.scenery, line.PointAt(hedgeStart + 1), line.PointAt(along - 1), FenceKind::Hedge);
                // Moves along with an opening, so the next hedge starts at its far edge. The wall
                // has its own start because it carries on across the river and the railway.
                hedgeStart = along;
            }
            if (!isWallOpen) continue;
            if (along - wallStart > 2)
                plan.scenery.AddWallSolid(line.PointAt(wallStart + 0.5f, -1), line.PointAt(along - 0.5f, -1), 2, 6);
            wallStart = along;
        }
    }
}

}  // namespace

// Needs a finished `plan.network`: roads, junctions, river, railway and limits are read here and
// later changes to them have no effect on the ground.
void PlanTerrain(Plan& plan) {
    PlanTownGround(plan);
    PlanHills(plan);
    PlanBoundary(plan);
}

}  // namespace tarnhill::City
