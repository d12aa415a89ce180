/*
 * Builds the streets: road surfaces, pavements, barriers, medians, piers and junctions.
 * PlanStreets lays every road first and then every junction, and both use the same helpers for
 * their edges. A road is cut around its gaps and then into short pieces, and each piece adds what
 * is seen, what is solid and, where it is needed, a floor to drive on. Cross-sections are given as
 * offsets to the right of a line and heights above it, so neighbouring parts must agree on their
 * offsets to meet without a crack.
 */
#include <algorithm>

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Stretch.h"

namespace tarnhill::City {
namespace {

constexpr float kPieceLength = 45;
constexpr float kKerbSlope = 0.22f;  ///< The width over which a kerb rises: gentle on wheels.
constexpr float kKerbWidth = 0.5f;
constexpr float kShoulder = 1;  ///< Between the edge of a road without pavements and its barrier.
constexpr float kBarrierHeight = 0.9f;
constexpr float kDeckThickness = 0.9f;
constexpr float kMedianSetback = 4;  ///< From a junction, to leave room for turning.
/// A road higher than this stands on piers, and a lower one on walls.
constexpr float kViaductHeight = 3.6f;

// One station above the ground is enough, so a piece that only begins to climb counts as raised
// along its whole length. The small margin ignores rounding.
bool IsRaised(const Stretch& stretch) {
    return std::ranges::any_of(stretch.Stations(), [&](float at) { return stretch.line->PointAt(at).y > 0.001f; });
}

/// A pavement to the right of a kerb that lies `kerb` metres right of the stretch. Its back slopes down too.
void AddPavement(Scenery& scenery, const Stretch& stretch, float kerb) {
    const float back = kerb + kPavementWidth;
    MeshBuilder floor;
    // The floor slopes at both edges, so that wheels can roll on and off from either side.
    stretch.Sweep(floor, {{kerb, 0}, {kerb + kKerbSlope, kKerbHeight}, {back - kKerbSlope, kKerbHeight}, {back, 0}});
    scenery.AddFloor(floor.Data());
    scenery.AddSurface(stretch.Extent(back), [=](MeshBuilder& mesh, Detail detail) {
        mesh.Slot(kPaving);
        // Away from the viewer a single band replaces the kerb, the slopes and the slabs.
        if (detail != Detail::Near)
            return stretch.Band(mesh.Paint(Colours::kPavement), (kerb + back) / 2, kPavementWidth);
        stretch.Sweep(mesh.Paint(Colours::kKerb.Shaded(0.74f)), {{kerb, 0}, {kerb + kKerbSlope, kKerbHeight}});
        stretch.Sweep(mesh.Paint(Colours::kKerb), {{kerb + kKerbSlope, kKerbHeight}, {kerb + kKerbWidth, kKerbHeight}});
        stretch.Sweep(mesh.Paint(Colours::kPavement.Shaded(0.9f)), {{back - kKerbSlope, kKerbHeight}, {back, 0}});
        // Slabs of two shades give the eye something to judge speed by.
        int slab = 0;
        for (const Stretch& part : stretch.Divided(3)) {
            mesh.Paint(Colours::kPavement.Shaded(slab++ % 2 ? 0.975f : 1.015f));
            part.Sweep(mesh, {{kerb + kKerbWidth, kKerbHeight}, {back - kKerbSlope, kKerbHeight}});
        }
    });
}

// Makes one straight solid between each pair of neighbouring stations, which lets the barrier
// follow bends and slopes.
void AddBarrierSolids(Scenery& scenery, const Stretch& stretch, float offset, float thickness) {
    const std::vector<float> stations = stretch.Stations();
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Vec3 from = stretch.line->PointAt(stations[i - 1], offset),
                   to = stretch.line->PointAt(stations[i], offset);
        // Beside a low ramp it reaches the ground, so that nothing drives in underneath.
        const Vec3 drop = kUp * (from.y < kViaductHeight + 1 ? from.y : 0);
        scenery.AddWallSolid(from - drop, to - drop, thickness, drop.y + 1.4f);
    }
}

void DrawGuardRail(MeshBuilder& mesh, Detail detail, const Stretch& stretch, float edge) {
    const float rail = edge + kShoulder;
    stretch.Sweep(mesh.Slot(kPaving).Paint(Colours::kGravel), {{edge, 0}, {rail + 0.8f, 0}});
    // The bank ends at rail + 6, which is edge + 7: the reach that AddBarrier passes for the
    // extent. Widen one and the other must follow.
    stretch.Sweep(mesh.Slot(kSolid).Paint(Colours::kGrass), {{rail + 0.8f, 0}, {rail + 6, -2.4f}});
    stretch.Sweep(mesh.Paint(Colours::kSteel.Shaded(1.2f)), {{rail, 0.45f}, {rail, 0.85f}, {rail + 0.08f, 0.45f}});
    if (detail != Detail::Near) return;
    for (const Stretch& bay : stretch.Divided(4)) {
        mesh.Paint(Colours::kIron).Block(stretch.line->PointAt(bay.from, rail + 0.2f), {0.14f, 0.8f, 0.14f});
    }
}

void DrawParapet(MeshBuilder& mesh, const Stretch& stretch, float edge, float underside) {
    const float foot = edge + kShoulder;
    stretch.Sweep(mesh.Slot(kAsphalt).Paint(Colours::kRoad.Shaded(1.18f)), {{edge, 0}, {foot, 0}});
    mesh.Slot(kSolid).Paint(Colours::kConcrete.Shaded(1.08f));
    stretch.Sweep(
        mesh,
        {{foot, 0}, {foot + 0.15f, kBarrierHeight}, {foot + 0.5f, kBarrierHeight}, {foot + 0.5f, -kDeckThickness}});
    if (!IsRaised(stretch)) return;
    // The height at the middle decides for the whole piece. On piers, the underside is closed from
    // the outer face in to `underside`; otherwise the outer face goes on down as a wall. The 3 m
    // beyond kViaductHeight let that wall still reach the ground where a sloping piece is higher
    // than at its middle.
    const bool isOnPiers = stretch.line->PointAt((stretch.from + stretch.to) / 2).y > kViaductHeight;
    const Vec2 end = isOnPiers ? Vec2{underside, -kDeckThickness} : Vec2{foot + 0.5f, -kViaductHeight - 3};
    stretch.Sweep(mesh.Paint(Colours::kConcrete.Shaded(0.85f)), {{foot + 0.5f, -kDeckThickness}, end});
}

/// The right-hand edge of a road without pavements. Its deck, if any, reaches left as far as `underside`.
void AddBarrier(Scenery& scenery, const Stretch& stretch, float edge, float underside, bool isRural) {
    MeshBuilder floor;
    // Covers the 2 m beyond the edge, which is the shoulder and the ground under the parapet. A
    // piece at ground level passes on an empty floor.
    if (IsRaised(stretch)) stretch.Band(floor, edge + kShoulder, 2 * kShoulder);
    scenery.AddFloor(floor.Data());
    // Centred 0.4 m behind the foot of the barrier and 0.8 m thick, so its inner face lies exactly
    // at the foot.
    AddBarrierSolids(scenery, stretch, edge + kShoulder + 0.4f, 0.8f);
    scenery.AddStructure(stretch.Extent(edge + 7), [=](MeshBuilder& mesh, Detail detail) {
        if (isRural) return DrawGuardRail(mesh, detail, stretch, edge);
        DrawParapet(mesh, stretch, edge, underside);
    });
}

void AddMedian(Scenery& scenery, const Stretch& stretch) {
    // The thickness equals the foot of the profile below, from -0.35 to 0.35.
    AddBarrierSolids(scenery, stretch, 0, 0.7f);
    scenery.AddStructure(stretch.Extent(1), [=](MeshBuilder& mesh, Detail) {
        mesh.Paint(Colours::kConcrete.Shaded(1.08f));
        stretch.Sweep(mesh, {{-0.35f, 0}, {-0.12f, kBarrierHeight}, {0.12f, kBarrierHeight}, {0.35f, 0}});
    });
}

// Stands a pier under a point of the deck, unless the deck is low enough for walls or the pier
// would block a road or the railway beneath.
void AddPier(Plan& plan, Vec3 deck, Vec3 direction, float halfWidth) {
    const RoadNetwork::Location below = plan.network.Locate(Flat(deck));
    // A way counts as a road beneath only if it lies lower than 1 m there, so a raised deck found
    // by Locate doesn't rule out its own pier.
    const bool blocksRoad =
        below.way->centre.PointAt(below.distance).y < 1 && below.offset < below.way->road->halfWidth + 6;
    // Compares z with the first point of the track only, which takes the railway to run along the
    // x axis.
    const bool blocksTrack = std::abs(deck.z - plan.network.railway.line.PointAt(0).z) < 8;
    if (deck.y < kViaductHeight || blocksRoad || blocksTrack) return;
    const Pose base{Flat(deck), LookRotation(Flat(direction))};
    const Vec3 size{halfWidth * 1.2f, deck.y - kDeckThickness, 1.4f};
    plan.scenery.AddSolid(base, size - kUp * 0.5f);
    // The top flares to 1.35 times the width, so the extent is widened by 1.4. The solid leaves
    // out the flare and ends 0.5 m lower.
    plan.scenery.Place(base, size * Vec3{1.4f, 1, 1}, [size](MeshBuilder& mesh, Detail) {
        mesh.Paint(Colours::kConcrete).Block({}, size, {1.35f, 1});
    });
}

// The middle of the first way decides for the whole road, so a road that crosses the city limits
// has one kind of barrier throughout.
bool IsRural(const Plan& plan, const Road& road) {
    const Vec3 middle = road.ways[0].centre.PointAt(road.ways[0].Length() / 2);
    return !plan.network.limits.Contains({middle.x, middle.z});
}

/// Tyres have polished each lane a little lighter than the gutters and the lines between.
void DrawAsphalt(MeshBuilder& mesh, Detail detail, const Road& road, const Stretch& piece) {
    mesh.Slot(kAsphalt).Paint(Colours::kRoad);
    if (detail != Detail::Near) return piece.Band(mesh, 0, 2 * road.halfWidth);

    std::vector<Vec2> shades{{-road.halfWidth, 0.9f}, {road.halfWidth, 0.9f}};  // Offset and brightness.
    for (const Way& way : road.ways) {
        // Everything is drawn along the line of the first way. The other way runs against it, so
        // its lanes, which lie to its own right, get negative offsets.
        const float side = &way == &road.ways[0] ? 1 : -1;
        for (const Lane& lane : way.lanes) {
            // Each pair is a fraction of the lane's width and a brightness. In a lane 3.5 m wide
            // the bright tracks lie 0.21 * 3.5 = 0.735 m either side of its middle.
            for (Vec2 shade : {Vec2{-0.45f, 0.98f}, {-0.21f, 1.06f}, {0, 0.98f}, {0.21f, 1.06f}, {0.45f, 0.98f}}) {
                shades.push_back({side * (lane.offset + shade.x * lane.width), shade.y});
            }
        }
    }
    // The triangles below join neighbours in this list, so it must run from left to right across
    // the road.
    std::ranges::sort(shades, {}, &Vec2::x);
    constexpr float kFade = 7;  // The wear fades out towards a junction.
    const float length = piece.line->Length();
    std::vector<float> stations = piece.Stations();
    // Adds a row exactly where the fade ends, as brightness can change only at vertices. The
    // strict comparisons avoid doubling an end of the piece, and lower_bound keeps the stations in
    // order.
    for (float station : {kFade, length - kFade}) {
        if (station > piece.from && station < piece.to)
            stations.insert(std::ranges::lower_bound(stations, station), station);
    }
    const auto count = std::uint32_t(shades.size());
    for (float station : stations) {
        const float wear = std::min(station, length - station) / kFade;
        for (const Vec2& shade : shades) {
            mesh.Paint(Colours::kRoad.Shaded(Lerp(1, shade.y, wear)));
            const std::uint32_t corner = mesh.AddVertex(piece.line->PointAt(station, shade.x), kUp);
            // The first row and the first column have nothing behind or beside them to join. With
            // 12 shades to a row, corner 13 is the first to close a square, with corners 0, 1 and
            // 12.
            if (station == stations.front() || &shade == &shades.front()) continue;
            mesh.AddTriangle(corner - count - 1, corner - 1, corner);
            mesh.AddTriangle(corner - count - 1, corner, corner - count);
        }
    }
}

// Draws the full width of the road along its first way only. Drawing the other way as well would
// lay the same surface twice.
void AddCarriageway(Plan& plan, const Road& road) {
    const Way& way = road.ways[0];
    std::vector<Vec2> gaps;
    for (const Place& place : plan.network.places) {
        // Bridges are matched by the address of their way, so a bridge opens a gap only if it
        // refers to the first way.
        if (place.kind == PlaceKind::OpeningBridge && place.way == &way) gaps.push_back({place.distance, place.size.y});
    }
    for (const Stretch& part : Stretch(way.centre).Around(gaps)) {
        for (const Stretch& piece : part.Divided(kPieceLength)) {
            // The piece is copied but the road is held by reference, so the network must stay in
            // place for as long as the scenery can call this model.
            const Model surface = [piece, &road](MeshBuilder& mesh, Detail detail) {
                DrawAsphalt(mesh, detail, road, piece);
            };
            plan.scenery.AddSurface(piece.Extent(road.halfWidth), surface);
            MeshBuilder floor;
            // The far model is a plain band, which is all that a floor needs.
            if (IsRaised(piece)) surface(floor, Detail::Far);
            plan.scenery.AddFloor(floor.Data());
            // Clips the piece to the part between the setbacks. On a road of 90 m the median runs
            // from 4 to 86.
            if (road.centreLine == CentreLine::Barrier)
                AddMedian(plan.scenery, piece.Part(kMedianSetback, way.Length() - kMedianSetback));
        }
    }
}

void AddRoad(Plan& plan, const Road& road) {
    AddCarriageway(plan, road);
    const bool isRural = IsRural(plan, road);
    for (const Way& way : road.ways) {
        for (const Stretch& part : Stretch(way.centre).Around(plan.PavementGaps(way))) {
            // Barriers choose between walls and piers once for each piece, so shorter pieces
            // follow a climbing road more closely.
            for (const Stretch& piece : part.Divided(road.hasPavements ? kPieceLength : kPieceLength / 2)) {
                if (road.hasPavements) {
                    AddPavement(plan.scenery, piece, road.halfWidth);
                } else {
                    // An underside of 0 reaches the centre line, where the barriers of the two
                    // ways meet and close the deck from below.
                    AddBarrier(plan.scenery, piece, road.halfWidth, 0, isRural);
                }
            }
        }
    }
    if (road.hasPavements || isRural) return;
    // The piers reach across under both ways, so they follow the first one only.
    for (const Stretch& span : Stretch(road.ways[0].centre).Divided(26)) {
        AddPier(plan, span.line->PointAt(span.from), span.line->DirectionAt(span.from), road.halfWidth);
    }
}

void AddJunction(Plan& plan, const Junction& junction) {
    std::vector<Vec3> outline;
    // The order of the sides makes the corners a ring round the middle. A side without an entry is
    // skipped, and the outline then runs straight on to the next corner.
    for (int side = 3; side >= 0; --side) {
        const Way* entry = junction.Entry(Compass(side));
        if (!entry) continue;
        const Stretch corner(KerbCorner(*entry));
        outline.insert(outline.end(), corner.line->Points().begin(), corner.line->Points().end());
        if (junction.isInterchange) {
            AddBarrier(plan.scenery, corner, 0, -1, false);
        } else {
            AddPavement(plan.scenery, corner, 0);
        }
    }
    const Vec3 middle = junction.position;
    const Model surface = [outline, middle](MeshBuilder& mesh, Detail) {
        mesh.Slot(kAsphalt).Paint(Colours::kRoad);
        const std::uint32_t hub = mesh.AddVertex(middle, kUp);
        for (Vec3 point : outline) mesh.AddVertex(point, kUp);
        for (std::uint32_t i = 0; i < outline.size(); ++i)
            mesh.AddTriangle(hub, hub + 1 + (i + 1) % outline.size(), hub + 1 + i);
    };
    const Bounds bounds = Bounds::FromCenter(middle, {2 * junction.halfSize.x, 2, 2 * junction.halfSize.y});
    plan.scenery.AddSurface(bounds, surface);
    if (!junction.isInterchange) return;

    MeshBuilder floor;
    surface(floor, Detail::Near);
    plan.scenery.AddFloor(floor.Data());
    plan.scenery.AddStructure(bounds, [outline, middle](MeshBuilder& mesh, Detail) {
        // The same outline, lowered by the thickness of the deck and facing down, closes the
        // interchange from below.
        mesh.Push(-kUp * kDeckThickness).Paint(Colours::kConcrete.Shaded(0.85f)).Polygon(outline, -kUp).Pop();
    });
    for (const Way* exit : junction.exits) {
        if (exit && exit->road->centreLine == CentreLine::Barrier) {
            // Fills in the setback that AddCarriageway leaves, so at an interchange the medians
            // run on to the middle.
            AddMedian(plan.scenery, Stretch(Polyline({middle, exit->centre.PointAt(kMedianSetback)})));
        }
    }
    AddPier(plan, middle, kForward, junction.halfSize.x / 2);
}

}  // namespace

void PlanStreets(Plan& plan) {
    for (const Road& road : plan.network.roads) AddRoad(plan, road);
    for (const Junction& junction : plan.network.junctions) AddJunction(plan, junction);
}

}  // namespace tarnhill::City
