/*
 * Plans all that is painted on the ground: lane lines, arrows, words, crossings, stop bars, bus
 * stops and car park arrows. PlanMarkings walks the network and sends each part to a helper that
 * registers a drawing callback with the scenery. Lines that follow a road go in as surfaces cut
 * into stretches, while single symbols are laid flat at a pose with z along the way of travel.
 * Distances run along a way from its start, so its stop line is at Length(). Some callbacks refer
 * to ways and lanes of the network itself, which must therefore stay in place for as long as they
 * can be called.
 */
#include <algorithm>

#include "content/city/Lettering.h"
#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Planning.h"
#include "content/city/scenery/Stretch.h"

namespace tarnhill::City {
namespace {

using Colours::kWhitePaint;
using Colours::kYellowPaint;

constexpr float kLineWidth = 0.17f;
constexpr float kDash = 3, kDashGap = 4.5f;
constexpr float kSolidApproach = 16;  ///< No lane changes this close to a stop line.
constexpr Color kBikeLaneColour = Color::Hex(0x4C9A68);
constexpr Color kBusLaneColour = Color::Hex(0x9C4E48);

/// Paints a symbol that is drawn flat around its own origin, with z the way of travel.
void AddSymbol(Scenery& scenery, const Pose& pose, Color colour, std::function<void(MeshBuilder&)> draw,
               float size = 8) {
    // `size` is the side of the square the symbol is laid in, so drawings larger than the default
    // 8 m have to pass their own. `draw` starts in white or yellow road paint and may switch slots
    // itself, as AddWord does.
    scenery.Lay(pose, Vec2{size}, [=](MeshBuilder& mesh, Detail detail) {
        if (detail != Detail::Far) draw(mesh.Slot(kRoadPaint).Paint(colour));
    });
}

// Joins the points with flat strips, taking y of each point as z on the ground. To close a shape,
// repeat the first point at the end; fewer than two points draw nothing.
void Stroke(MeshBuilder& mesh, const std::vector<Vec2>& points, float width) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 from{points[i - 1].x, 0, points[i - 1].y}, to{points[i].x, 0, points[i].y};
        mesh.Push((from + to) / 2.f, LookRotation(to - from))
            .Panel({}, {width, Distance(from, to) + width / 2}, kUp)
            .Pop();
    }
}

void DrawArrow(MeshBuilder& mesh, Turn turn) {
    constexpr float kShaft = 0.28f;
    if (turn == Turn::Straight) {
        Stroke(mesh, {{0, -2.2f}, {0, 0.9f}}, kShaft);
        mesh.Triangle({-0.5f, 0, 0.9f}, {0, 0, 2.6f}, {0.5f, 0, 0.9f});
        return;
    }
    // The shape below is a right arrow, and a scale of -1 in x mirrors it. Every turn other than
    // Straight and Right comes out as a left arrow.
    mesh.Push({}, {}, {turn == Turn::Right ? 1 : -1, 1, 1});
    // This foot covers the same ground as the lower part of the straight shaft, so the arrows of a
    // lane with several links merge into one branching arrow when drawn at one pose.
    Stroke(mesh, {{0, -2.2f}, {0, -1.1f}}, kShaft);
    Stroke(mesh, {{0.03f, -1.15f}, {0.8f, -0.3f}}, kShaft * 1.25f);
    mesh.Triangle({0.7f, 0, 0.7f}, {1.45f, 0, 0.05f}, {0.7f, 0, -1.2f}).Pop();
}

void DrawBicycle(MeshBuilder& mesh) {
    for (float x : {-0.45f, 0.45f}) {
        std::vector<Vec2> wheel;
        // Nine points in steps of 45 degrees, the ninth on top of the first to close the wheel. It
        // is twice as long in z as it is wide.
        for (int step = 0; step <= 8; ++step)
            wheel.push_back({x + 0.3f * std::cos(step * kPi / 4), 0.6f * std::sin(step * kPi / 4)});
        Stroke(mesh, wheel, 0.09f);
    }
    Stroke(mesh, {{0.45f, 0}, {0.25f, 1.3f}, {0.28f, 1}, {-0.2f, 1}, {-0.45f, 0}, {0, 0}, {0.28f, 1}}, 0.09f);
}

void DrawDiamond(MeshBuilder& mesh) { Stroke(mesh, {{0, -2.2f}, {0.7f, 0}, {0, 2.2f}, {-0.7f, 0}, {0, -2.2f}}, 0.2f); }

void AddWord(Scenery& scenery, const Pose& pose, std::string word, Color colour = kWhitePaint) {
    AddSymbol(scenery, pose, colour, [word](MeshBuilder& mesh) {
        // The turn about x lays upright lettering down on the road.
        mesh.Slot(kRoadText).Push({}, Euler(90, 0, 0));
        Lettering::Write(mesh, word, 2.4f, 3.3f);
        mesh.Pop();
    });
}

void AddZebra(Scenery& scenery, const Pose& middle, float halfWidth) {
    const auto stripes = [halfWidth](MeshBuilder& mesh) {
        // Rounding down keeps the stripes on the road: a half width of 7 gives 12, centred from
        // -6.325 to 6.325, with the outer edges at 6.635.
        const int count = int(2 * halfWidth / 1.15f);
        for (int i = 0; i < count; ++i) mesh.Panel({(i - (count - 1) / 2.f) * 1.15f, 0, 0}, {0.62f, kZebraDepth}, kUp);
    };
    AddSymbol(scenery, middle, kWhitePaint, stripes, 2 * halfWidth);
}

void AddBar(Scenery& scenery, const Way& way, float distance, Control control) {
    const float width = way.DrivingWidth();
    // The bar is 0.6 deep, so moving its middle back by 0.3 makes it end exactly at `distance`.
    // Sideways it is centred between the first and last lanes.
    const Pose pose = way.centre.PoseAt(distance - 0.3f, (way.lanes.front().offset + way.lanes.back().offset) / 2);
    const auto draw = [width, control](MeshBuilder& mesh) {
        if (control != Control::Yield) return void(mesh.Panel({}, {width, 0.6f}, kUp));
        // A yield line is a row of triangles a metre apart, pointing back at the traffic that
        // comes up to them. A width of 7 gives seven, from -3 to 3.
        for (float x = -width / 2 + 0.5f; x < width / 2; x += 1) {
            mesh.Triangle({x - 0.36f, 0, 0.3f}, {x + 0.36f, 0, 0.3f}, {x, 0, -0.9f});
        }
    };
    AddSymbol(scenery, pose, kWhitePaint, draw, width);
}

/// The lines of one direction, with its half of a double centre line.
void DrawLines(MeshBuilder& mesh, Detail detail, const Way& way, const Stretch& piece) {
    const Road& road = *way.road;
    const auto coat = [&](const Lane& lane, Color colour) {
        piece.Band(mesh.Slot(kCoating).Paint(colour), lane.offset, lane.width);
    };
    if (way.bikeLane) coat(*way.bikeLane, kBikeLaneColour);
    if (way.lanes[0].kind == LaneKind::Bus) coat(way.lanes[0], kBusLaneColour);

    mesh.Slot(kRoadPaint).Paint(kYellowPaint);
    // Lanes are ordered from the kerb inwards: lanes[0] is the outermost and back() lies next to
    // the centre line.
    const float inner = way.lanes.back().offset - way.lanes.back().width / 2;
    if (road.centreLine == CentreLine::Dashed) {
        // Both ways share a dashed line, so only the road's first way paints it. The test compares
        // addresses, so `way` must be the element inside road.ways and not a copy.
        if (&way == &road.ways[0] && detail != Detail::Far) piece.Dashes(mesh, 0, kLineWidth, kDash, kDashGap);
    } else {
        // Each way paints a solid band at its own inner edge, and the two together make the double
        // line.
        piece.Band(mesh, inner, kLineWidth);
    }
    // From far away only the coloured lanes and solid centre lines are left.
    if (detail == Detail::Far) return;
    if (road.centreLine == CentreLine::TurnLane) piece.Dashes(mesh, inner - 0.32f, kLineWidth, kDash, kDashGap);

    mesh.Paint(kWhitePaint);
    if (way.bikeLane || way.parkingLane || !road.hasPavements) {
        piece.Band(mesh, way.lanes[0].offset + way.lanes[0].width / 2, kLineWidth);
    }
    for (std::size_t i = 1; i < way.lanes.size(); ++i) {
        // The boundary between lane i and the lane outside it, i - 1.
        const float offset = way.lanes[i].offset + way.lanes[i].width / 2;
        const bool isReserved = way.lanes[i].kind != way.lanes[i - 1].kind;
        // Measured along the whole way, not from the start of this piece. A controlled way of 100
        // m has dashes up to 84 and a solid line after that; without control the dashes run to the
        // end. Next to a lane of another kind the line is solid from 0 and twice as wide.
        const float solidFrom = isReserved ? 0 : way.Length() - (way.control == Control::None ? 0 : kSolidApproach);
        piece.Part(0, solidFrom).Dashes(mesh, offset, kLineWidth, kDash, kDashGap);
        piece.Part(solidFrom, kInfinity).Band(mesh, offset, kLineWidth * (isReserved ? 2 : 1));
    }
}

/// Where lines break off: at crossings and on the opening bridge.
std::vector<Vec2> LineGaps(const RoadNetwork& network, const Way& way) {
    // Each gap is a pair: x is the distance of its middle along this way, y its length.
    std::vector<Vec2> gaps;
    for (const auto* crossings : {&network.zebras, &network.railCrossings}) {
        for (const Crossing& crossing : *crossings) {
            // Roads are compared, not ways, so a crossing breaks the lines in both directions,
            // each at the distance measured along its own way.
            if (crossing.road == way.road) gaps.push_back({crossing.DistanceAlong(way), kZebraDepth + 2});
        }
    }
    for (const Place& place : network.places) {
        if (place.kind == PlaceKind::OpeningBridge && place.way->road == way.road) {
            gaps.push_back({way.centre.Project(place.pose.position), place.size.y});
        }
    }
    // Zebras, rail crossings and bridges were added one group after another, so the list isn't in
    // order of distance yet.
    std::ranges::sort(gaps, {}, &Vec2::x);
    return gaps;
}

void AddLaneSymbols(Scenery& scenery, const Way& way, const Lane& lane) {
    // Symbols that prepare for the junction are placed back from the end of the way, the others
    // forward from its start.
    const auto poseAt = [&](float distance) { return way.centre.PoseAt(distance, lane.offset); };
    const auto arrows = [&lane](MeshBuilder& mesh) {
        // All arrows of the lane are drawn on one spot, one over the other, so a lane for straight
        // on and right shows a combined arrow.
        for (const Link& link : lane.links) DrawArrow(mesh, link.turn);
    };
    const float end = way.Length();
    if (way.control == Control::Stop) AddWord(scenery, poseAt(end - 3.6f), "STOP");
    if (way.lanes.size() > 1 || way.road->IsOneWay()) AddSymbol(scenery, poseAt(end - 9), kWhitePaint, arrows);
    if (way.road->IsOneWay())
        AddSymbol(scenery, poseAt(8), kWhitePaint, [](auto& mesh) { DrawArrow(mesh, Turn::Straight); });
    if (lane.only) {
        AddWord(scenery, poseAt(end - 15), "ONLY");
        AddSymbol(scenery, poseAt(end - 30), kWhitePaint, arrows);
    }
    if (way.road->isSchoolZone) AddWord(scenery, poseAt(8), "SCHOOL", kYellowPaint);
    // Repeats every 40 m and leaves the last 15 m to the junction's own symbols. A way of 100 m
    // gets two, at 10 and 50; one of 25 m or less gets none.
    for (float distance = 10; distance < end - 15; distance += 40) {
        if (lane.kind == LaneKind::Bus) AddWord(scenery, poseAt(distance), "BUS");
        if (lane.kind == LaneKind::HighOccupancy) AddSymbol(scenery, poseAt(distance), kWhitePaint, DrawDiamond);
    }
}

void AddIronwork(Scenery& scenery, const Way& way) {
    const Pose manhole = way.centre.PoseAt(way.Length() * 0.37f, way.lanes[0].offset - 0.4f);
    scenery.Lay(manhole, Vec2{1}, [](MeshBuilder& mesh, Detail detail) {
        if (detail != Detail::Near) return;
        mesh.Slot(kCoating).Paint(Colours::kRoad.Shaded(0.72f)).Disc({}, 0.5f, kUp, 10);
        // The lid is raised by a centimetre, so that it doesn't lie in the same plane as the ring
        // beneath.
        mesh.Paint(Colours::kRoad.Shaded(0.92f)).Disc(kUp * 0.01f, 0.39f, kUp, 10);
    });
    for (float share : {0.12f, 0.88f}) {
        const Pose drain = way.centre.PoseAt(way.Length() * share, way.road->halfWidth - 0.25f);
        scenery.Lay(drain, Vec2{1}, [](MeshBuilder& mesh, Detail detail) {
            if (detail != Detail::Near) return;
            mesh.Slot(kCoating).Paint(Colours::kRoad.Shaded(0.5f));
            for (int bar = -2; bar <= 2; ++bar) mesh.Panel({0, 0, 0.18f * bar}, {0.42f, 0.11f}, kUp);
        });
    }
}

void AddWay(Plan& plan, const Way& way) {
    Scenery& scenery = plan.scenery;
    for (const Stretch& part : Stretch(way.centre).Around(LineGaps(plan.network, way))) {
        // A long road goes in as several surfaces with an extent each, so that detail can differ
        // along it. `piece` is copied because it ends with the loop, while `way` belongs to the
        // network.
        for (const Stretch& piece : part.Divided(90)) {
            scenery.AddSurface(piece.Extent(way.road->halfWidth), [&way, piece](MeshBuilder& mesh, Detail detail) {
                DrawLines(mesh, detail, way, piece);
            });
        }
    }
    if (way.control != Control::None) AddBar(scenery, way, way.Length(), way.control);
    for (const Lane& lane : way.lanes) AddLaneSymbols(scenery, way, lane);
    if (way.road->hasPavements && plan.PavementGaps(way).empty()) AddIronwork(scenery, way);
    for (float distance : {8.f, way.Length() - 20}) {
        if (way.bikeLane) AddSymbol(scenery, way.bikeLane->path.PoseAt(distance), kWhitePaint, DrawBicycle);
        if (!way.centreTurnLane) continue;
        const Pose pose = way.centre.PoseAt(distance + 3, 0.4f);
        AddSymbol(scenery, pose, kWhitePaint, [](MeshBuilder& mesh) { DrawArrow(mesh, Turn::Left); });
    }
    for (const Bay& bay : way.kerbBays) {
        // Copies just the size, so the callback doesn't refer to the bay. The two lines mark its
        // front and back ends.
        AddSymbol(scenery, bay.pose, kWhitePaint, [size = bay.size](MeshBuilder& mesh) {
            for (float end : {-0.5f, 0.5f}) mesh.Panel({0, 0, end * size.y}, {size.x, 0.14f}, kUp);
        });
    }
}

void DrawYellowBox(MeshBuilder& mesh, Vec2 half) {
    constexpr int kDivisions = 4;
    Stroke(mesh, {-half, {half.x, -half.y}, half, {-half.x, half.y}, -half}, 0.25f);
    for (float flip : {-1.f, 1.f}) {
        // Works in a square from -1 to 1, where each line is y = x - shift, cut off at the edges.
        // For i = 1 the shift is 0.5 and the line runs from (-0.5, -1) to (1, 0.5). At i = 4 or -4
        // it would shrink to a corner point, so seven lines are left, and `flip` mirrors them for
        // the other diagonal.
        for (int i = 1 - kDivisions; i < kDivisions; ++i) {
            const float shift = 2.f * i / kDivisions;
            const Vec2 from{std::max(-1.f, shift - 1), std::max(-1.f, -shift - 1)};
            const Vec2 to{std::min(1.f, shift + 1), std::min(1.f, 1 - shift)};
            Stroke(mesh, {from * half * Vec2{flip, 1}, to * half * Vec2{flip, 1}}, 0.15f);
        }
    }
}

void AddJunction(Scenery& scenery, const Junction& junction) {
    for (const Way* exit : junction.exits) {
        // An exit can be null, where the junction has no road on that side.
        if (!exit) continue;
        // A negative distance lies before the start of the exit, inside the junction. The zebra's
        // nearer edge is 0.8 m from that start.
        if (junction.hasZebras) AddZebra(scenery, exit->centre.PoseAt(-kZebraDepth / 2 - 0.8f), exit->road->halfWidth);
        if (!junction.isInterchange || exit->road->centreLine != CentreLine::Barrier) continue;
        // The main road's lanes carry on through an interchange.
        const Stretch through(Polyline({exit->centre.PointAt(-2 * Distance(junction.position, exit->centre.PointAt(0))),
                                        exit->centre.PointAt(0)}));
        scenery.AddSurface(through.Extent(exit->road->halfWidth), [exit, through](MeshBuilder& mesh, Detail detail) {
            DrawLines(mesh, detail, *exit, through);
        });
    }
    if (!junction.hasYellowBox) return;
    // The box stays 9 m inside the junction's extent: a half size of 16 gives a box of 14 by 14 m.
    const Vec2 half = junction.halfSize - 9.f;
    AddSymbol(
        scenery, {junction.position, {}}, kYellowPaint, [half](MeshBuilder& mesh) { DrawYellowBox(mesh, half); }, 20);
}

void AddBusStop(Scenery& scenery, const Place& stop) {
    const auto outline = [half = stop.size / 2.f - 0.3f](MeshBuilder& mesh) {
        Stroke(mesh, {-half, {half.x, -half.y}, half, {-half.x, half.y}, -half}, 0.2f);
    };
    AddSymbol(scenery, stop.pose, kYellowPaint, outline, stop.size.y);
    // With z the way of travel, "BUS" lies 4 m before "STOP" and is reached first.
    AddWord(scenery, Within(stop.pose, {0, 0, -2}), "BUS", kYellowPaint);
    AddWord(scenery, Within(stop.pose, {0, 0, 2}), "STOP", kYellowPaint);
}

/// Arrows for both ways along each aisle.
void AddCarPark(Scenery& scenery, const Place& carPark) {
    for (const Polyline& aisle : carPark.aisles) {
        for (float heading : {0.f, 180.f}) {
            // The pose is turned first and moved afterwards, so each arrow lands to the right of
            // its own heading: at (2.2, -6) from the aisle's middle for 0 degrees and at (-2.2, 6)
            // for 180.
            const Pose pose = Within(Within(aisle.PoseAt(aisle.Length() / 2), {}, heading), {2.2f, 0, -6});
            AddSymbol(scenery, pose, kWhitePaint, [](MeshBuilder& mesh) { DrawArrow(mesh, Turn::Straight); });
        }
    }
}

}  // namespace

void PlanMarkings(Plan& plan) {
    for (const Road& road : plan.network.roads) {
        for (const Way& way : road.ways) {
            if (way.IsOpen()) AddWay(plan, way);
        }
    }
    for (const Junction& junction : plan.network.junctions) AddJunction(plan.scenery, junction);
    for (const Crossing& zebra : plan.network.zebras) {
        AddZebra(plan.scenery, zebra.pose, zebra.road->halfWidth);
        for (const Way& way : zebra.road->ways) AddBar(plan.scenery, way, zebra.DistanceAlong(way) - 5, Control::Yield);
    }
    for (const Crossing& crossing : plan.network.railCrossings) {
        for (const Way& way : crossing.road->ways) {
            // The stop bar keeps 3 m from the edge of the railway, however wide that is.
            AddBar(plan.scenery, way, crossing.DistanceAlong(way) - plan.network.railway.halfWidth - 3, Control::Stop);
        }
    }
    for (const Place& place : plan.network.places) {
        if (place.kind == PlaceKind::BusStop) AddBusStop(plan.scenery, place);
        if (place.kind == PlaceKind::CarPark) AddCarPark(plan.scenery, place);
    }
}

}  // namespace tarnhill::City
