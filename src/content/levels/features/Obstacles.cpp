// The walls, props and surfaces of precision courses.

#include "content/city/scenery/Colours.h"
#include "content/city/scenery/Props.h"
#include "content/levels/Features.h"
#include "content/levels/obstacles/ObstacleCourse.h"

namespace tarnhill::Features {
namespace {

using namespace City::Colours;
using City::Detail;
using City::Within;

// Fills precision courses with walls, props, painted surfaces, arches and checkpoint gates, as
// level features ask for them. Most builders fetch the course's shared ObstacleCourse, work out
// poses from the route or from a named place, and put props or drawings there; Checkpoints adds
// spots to the course guide instead. The margin widens gaps, strips and gates for a larger car, so
// a new builder that measures from the route has to add it too. Neighbours goes through the
// guide's spots, so the bays must be in the guide before it runs.
Bounds BoundsAround(const Polyline& line, float margin) {
    Bounds bounds;
    for (Vec3 point : line.Points()) bounds.Include(Bounds::FromCenter(point, Vec3{2 * margin}));
    return bounds;
}

/// Packs props along `edge`, skipping the ground that isn't free. A long one in a bend is moved outwards to fit.
void LineUp(ObstacleCourse& obstacles, const PropKind& kind, const Polyline& edge, float side, float clearance,
            float pitch) {
    constexpr float kRetry = 0.3f, kTolerance = 0.06f;
    // Starting at half a length sets the end of the first prop flush with the start of the edge.
    // The pitch must be above zero, as it is the whole step after a prop is placed.
    for (float along = kind.size.z / 2; along < edge.Length();) {
        float step = kRetry;
        // Nudges are shares of the prop's length: one 4 long is tried 0, 0.12, 0.32 and 0.64
        // outwards. If none of them fits, the search moves on by 0.3. A side of 0 cancels the
        // nudges and keeps props on the line.
        for (float nudge : {0.f, 0.03f, 0.08f, 0.16f}) {
            const Pose pose = Upright(edge.PoseAt(along, side * nudge * kind.size.z));
            // The small tolerance keeps props that stand right at the clearance from being refused
            // over a few centimetres in a bend.
            if (!obstacles.HasRoom(pose, kind.size, clearance - kTolerance)) continue;
            obstacles.Place(kind, pose);
            step = pitch;
            break;
        }
        along += step;
    }
}

/// Lines the route on both sides, or on one, and leaves it open wherever it crosses or doubles back.
void Walls(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "kind", "gap", "from", "to", "side", "spacing"});
    const PropKind& kind = PropKind::Read(feature["kind"]);
    const float half = feature["gap"].Float() / 2;
    // Left becomes -1, right 1 and no choice 0. The loop skips the side opposite to the chosen
    // one, and 0 matches neither side.
    const float only = feature.Has("side") ? 2.f * feature["side"].OneOf({"left", "right"}) - 1 : 0;
    for (const Polyline& line : RouteSpan::Read(course, feature).Lines(course)) {
        for (float side : {-1.f, 1.f}) {
            if (side == -only) continue;
            ObstacleCourse& obstacles = ObstacleCourse::Of(course);
            // Half the prop's width is added so that its inner face, not its middle, borders the
            // gap: a gap of 3, a margin of 0.1 and a width of 0.6 put the line at 1.9.
            LineUp(obstacles, kind, line.Shifted(side * (half + obstacles.margin + kind.size.x / 2)), side, half,
                   feature.Float("spacing", kind.pitch));
        }
    }
}

/// Props at given points, or with "row" packed along the line through them.
void Props(Course& course, const AssetField& feature) {
    constexpr float kLeastClearance = 1.3f;
    feature.AllowOnly({"type", "kind", "points", "place", "heading", "row"});
    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    const PropKind& kind = PropKind::Read(feature["kind"]);
    const City::Place* place = feature.Has("place") ? &ReadPlaceName(feature["place"]) : nullptr;
    Polyline row;
    for (const AssetField& point : feature["points"].Items()) {
        // An array holds coordinates, read in the frame of the place if there is one. Anything
        // else is located on the route and takes its heading from there.
        const Pose pose = point.Raw().IsArray() ? Pose{ReadPoint(point, place), place ? place->pose.rotation : Quat{}}
                                                : Upright(course.Locate(point).pose);
        row.Append(pose.position);
        // In a row the points only shape the line, so their order matters and "heading" has no
        // effect.
        if (feature.Bool("row", false)) continue;
        Pose placed = Turned(pose, feature.Float("heading", 0));
        if (obstacles.margin > 0) {
            // Stepped back from the route by the larger car's margin, so that the squeeze stays as tight as drawn.
            const Vec3 away =
                Flat(placed.position - course.guide.PoseAt(course.guide.Project(placed.position)).position);
            // A point on the route itself has no direction to step back in, and dividing by its
            // length would fail, so it stays put.
            if (Length(away) > 0.01f) placed.position += away * (obstacles.margin / Length(away));
            if (!obstacles.HasRoom(placed, kind.size, 0)) continue;
        }
        obstacles.Place(kind, placed);
    }
    if (feature.Bool("row", false)) LineUp(obstacles, kind, row, 0, kLeastClearance, kind.pitch);
}

/// Dresses the free ground of a place.
void Scatter(Course& course, const AssetField& feature) {
    constexpr int kTriesEach = 30;
    constexpr float kElbowRoom = 1.5f;
    feature.AllowOnly({"type", "kind", "place", "count", "clear"});
    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    const PropKind& kind = PropKind::Read(feature["kind"]);
    const City::Place& place = ReadPlaceName(feature["place"]);
    // The longer side is used for both axes, so a prop stays a metre inside the place at each
    // quarter turn: 30 by 20 with a prop 2 by 5 leaves 11.5 and 6.5.
    const Vec2 half = place.size / 2.f - std::max(kind.size.x, kind.size.z) / 2 - 1.f;
    int left = feature["count"].Int();
    // The seed makes a level look the same each time it is built: level 3 with a count of 12
    // starts from 312. Changing the count therefore rearranges the props, not just their number.
    RandomStream random(course.file.number * 100 + left);
    // The tries are shared by all the props, 300 for a count of 10. A crowded place ends up with
    // fewer props instead of looping forever.
    for (int tries = left * kTriesEach; left > 0 && tries > 0; --tries) {
        const Vec3 point{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        const Pose pose = Within(place.pose, point, 90.f * random.Range(0, 4));
        // Counting it as tall keeps it from under the decks too.
        if (!obstacles.HasRoom(pose, kind.size + Vec3{kElbowRoom, 10, kElbowRoom}, feature.Float("clear", 4))) continue;
        obstacles.Place(kind, pose);
        --left;
    }
}

/// Parked cars close to every bay of the route: "beside" it in a car park, or "ahead" and behind at the kerb.
void Neighbours(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "kind", "beside", "ahead"});
    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    const PropKind& kind = PropKind::Read(feature["kind"]);
    for (const RouteSpot& spot : course.guide.spots) {
        if (spot.plan.kind == SpotKind::Checkpoint || spot.plan.kind == SpotKind::StopPoint) continue;
        const Pose bay{spot.plan.position, Euler(0, spot.plan.heading, 0)};
        const auto road = City::Roads().Locate(bay.position);
        // A bay that lies within the width of the road is at the kerb, so its neighbours stand in
        // front and behind; others get them left and right. Just the distance in use is read, so a
        // level may leave out the other if no bay needs it.
        const bool isKerbside = std::abs(road.offset) < road.way->road->halfWidth;
        const Vec3 offset = isKerbside ? kForward * (feature["ahead"].Float() + obstacles.margin)
                                       : kRight * (feature["beside"].Float() + obstacles.margin);
        for (float side : {-1.f, 1.f}) obstacles.Place(kind, Within(bay, offset * side));
    }
}

/// Colours a whole place, or a strip along the route.
void Surface(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "colour", "place", "width", "from", "to"});
    City::Scenery& scenery = ObstacleCourse::Of(course).scenery;
    const Color colour = feature["colour"].Colour();
    if (feature.Has("place")) {
        const City::Place& place = ReadPlaceName(feature["place"]);
        return scenery.Lay(place.pose, place.size, [size = place.size, colour](MeshBuilder& mesh, Detail) {
            // Bands are at least 4 deep and stretched to fill the place exactly: a depth of 30
            // gives 7 bands of about 4.29, the first one centred at -12.86.
            const int bands = static_cast<int>(size.y / 4);
            for (int band = 0; band < bands; ++band) {
                mesh.Slot(City::kCoating).Paint(colour.Shaded(band % 2 ? 1 : 0.95f));
                mesh.Panel({0, 0.01f, size.y * ((band + 0.5f) / bands - 0.5f)}, {size.x, size.y / bands}, kUp);
            }
        });
    }
    const float half = feature["width"].Float() / 2 + ObstacleCourse::Of(course).margin;
    for (const Polyline& line : RouteSpan::Read(course, feature).Lines(course)) {
        scenery.AddSurface(BoundsAround(line, half), [=](MeshBuilder& mesh, Detail) {
            // On level ground the strip lies at 0.015, over a coloured place at 0.01 and under the
            // chequers of an arch at 0.035. Equal heights would flicker.
            mesh.Slot(City::kRoadPaint).Paint(colour).Ribbon(line.Shifted(0, 0.015f).Points(), -half, half);
        });
    }
}

/// A banner over the route, with a chequered line beneath.
void Arch(Course& course, const AssetField& feature) {
    feature.AllowOnly({"type", "at", "text", "width", "colour"});
    ObstacleCourse& obstacles = ObstacleCourse::Of(course);
    const Pose pose = Upright(course.guide.PoseAt(ReadAlong(course, feature["at"])));
    const float width = feature.Float("width", 8) + 2 * obstacles.margin;
    for (float side : {-0.5f, 0.5f}) {
        obstacles.scenery.AddPostSolid(Within(pose, kRight * (side * width)).position, 0.25f, 5);
    }
    const auto draw = [width, text = feature["text"].String(), colour = feature.Colour("colour", kBlue)](
                          MeshBuilder& mesh, Detail) {
        mesh.Paint(kTrim, 0, 0.3f).BothSides([&] { mesh.Block({width / 2, 0, 0}, {0.45f, 6.1f, 0.45f}); });
        mesh.Paint(colour, 0, 0.7f).Box(kUp * 5.3f, {width, 1.3f, 0.3f});
        // The half turn also carries the text to the other face of the banner, so it can be read
        // from both directions.
        for (float heading : {0.f, 180.f}) {
            City::DrawText(mesh.Push({}, Euler(0, heading, 0)), {0, 5.3f, -0.18f}, text, 0.8f, width - 1, kWhite);
            mesh.Pop();
        }
        const int squares = static_cast<int>(width * 2);
        // One counter covers two rows of half-metre squares: square 5 is column 2, row 1, and the
        // odd sum makes it white.
        for (int square = 0; square < 2 * squares; ++square) {
            const int column = square / 2, row = square % 2;
            mesh.Slot(City::kRoadPaint).Paint((column + row) % 2 ? kWhitePaint : kIron);
            mesh.Panel({(column + 0.5f - squares / 2.f) / 2, 0.035f, row / 2.f - 0.25f}, Vec2{0.5f}, kUp);
        }
    };
    obstacles.scenery.Place(pose, {width + 1, 6.2f, 2}, draw);
}

/// A gate every so often, and one wherever the car changes direction, so that no part of the route can be left out.
void Checkpoints(Course& course, const AssetField& feature) {
    constexpr float kShortOfEnd = 2;
    feature.AllowOnly({"type", "every", "width"});
    for (const RouteStretch& stretch : course.guide.stretches) {
        const int count = std::max(1, RoundToInt(stretch.path.Length() / feature["every"].Float()));
        const bool endsInBay = &stretch == &course.guide.stretches.back();
        // The bool counts as one and drops the last gate of the final stretch, where the bay
        // itself ends the route. For a stretch of 95 with a gate every 20, the count is 5 and
        // gates stand at 17, 36, 55, 74 and, unless it is the final stretch, 93.
        for (int index = 1; index <= count - endsInBay; ++index) {
            const float along = stretch.start + stretch.path.Length() * index / count - kShortOfEnd;
            const Pose pose = course.guide.PoseAt(along);
            course.guide.AddSpot({along,
                                  {.position = pose.position,
                                   .heading = Heading(pose.rotation * kForward),
                                   .gateWidth = feature["width"].Float() + 2 * course.room.margin}});
        }
    }
}

}  // namespace

void RegisterObstacles() {
    // A new builder can be reached from a level once it has a name in this table.
    Register({{"walls", Walls},
              {"props", Props},
              {"scatter", Scatter},
              {"neighbours", Neighbours},
              {"surface", Surface},
              {"arch", Arch},
              {"checkpoints", Checkpoints}});
}

}  // namespace tarnhill::Features
