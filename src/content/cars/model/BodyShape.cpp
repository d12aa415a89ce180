/*
 * Computes a car's hull and cabin as grids of points, from a few curves along its length.
 * `Section` gives the half cross-section at one z, `Stations` chooses the z values worth a
 * section, and `Hull` joins the sections and closes both ends. `CabinRing` does the like for the
 * cabin, in level outlines that stand on the deck, and `Greenhouse` stacks these and adds the
 * roof. Both pass their points through `ShapeEnds`, so cabin and hull bend alike near the nose and
 * tail. `Deck`, `DeckHalfWidth` and `Flank` read the same sections before that bend.
 */
#include "content/cars/model/BodyShape.h"

namespace tarnhill {
namespace {

constexpr float kCreaseAngle = 48;
// `RoofEdge` takes this off the cabin's height and `Greenhouse` adds it back towards the centre
// line, so the height in the description is that of the crown.
constexpr float kRoofCrown = 0.06f;
constexpr float kWindowSill = 0.035f;
constexpr float kPillarHalfWidth = 0.045f;
constexpr float kEndZone = 0.9f;  ///< Metres over which the shaping of nose and tail fades out.

/// Points of a section.
enum { kKeel, kSillEdge, kSillTop, kWaist, kShoulderStart, kShoulderMiddle, kShoulderEnd, kDeckMiddle, kSpine };

// Linear between the points and constant beyond them: with (-2, 0.6) and (0, 1.0), z = -1 gives
// 0.8 and z = 3 gives 1.0. The curve must not be empty and its x must rise.
float ValueAt(const CarCurve& curve, float z) {
    const auto next = std::ranges::find_if(curve, [&](Vec2 point) { return point.x > z; });
    if (next == curve.begin()) return curve.front().y;
    if (next == curve.end()) return curve.back().y;
    return Lerp(next[-1].y, next->y, InverseLerp(next[-1].x, next->x, z));
}

/// Replaces each inner point by a short arc.
CarCurve RoundCorners(const CarCurve& curve) {
    constexpr float kReach = 0.22f;
    CarCurve result{curve.front()};
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
        const auto towards = [&](Vec2 other) {
            // The arc starts 0.22 m from the corner, or at 40% of a segment shorter than 0.55 m.
            // As 40% from either side leaves a gap, neighbouring arcs can't overlap and x keeps
            // rising.
            return Lerp(curve[i], other, std::min(0.4f, kReach / Distance(curve[i], other)));
        };
        const Vec2 before = towards(curve[i - 1]), after = towards(curve[i + 1]);
        // The middle point is that of a quadratic Bezier curve with the old corner as its control
        // point.
        result.insert(result.end(), {before, (before + after) * 0.25f + curve[i] * 0.5f, after});
    }
    result.push_back(curve.back());
    return result;
}

/// How far a quarter circle of `radius` has fallen away at `distance` from the edge that it rounds.
float RoundingAt(float distance, float radius) {
    // With radius 0.2 and distance 0.08, `inside` is 0.12 and the fall 0.2 - 0.16 = 0.04. The
    // clamp gives no fall beyond the radius and the full radius at or past the edge.
    const float inside = Clamp(radius - distance, 0, radius);
    return radius - std::sqrt(radius * radius - inside * inside);
}

float Square(float value) { return value * value; }

}  // namespace

// Keeps a reference to the description, which must outlive the shape. `rounded` has to be set
// before the two curves that depend on it, so the order of the members matters.
BodyShape::BodyShape(const CarDescription& description, Detail level)
    : car(description),
      detail(level),
      rounded(level == Detail::High && !car.hull.faceted),
      top(rounded ? RoundCorners(car.hull.top) : car.hull.top),
      halfWidth(rounded ? RoundCorners(car.hull.halfWidth) : car.hull.halfWidth) {}

float BodyShape::Sill(float z) const { return ValueAt(car.hull.bottom, z); }

std::vector<Vec2> BodyShape::Section(float z) const {
    const CarDescription::Hull& hull = car.hull;
    const float fromEnd = std::min(z - Rear(), Front() - z);
    const float bottom = Sill(z);
    // The deck drops near the ends, but stays at least 6 cm above the sill so that the section
    // can't turn inside out.
    const float deck =
        std::max(ValueAt(top, z) - RoundingAt(fromEnd, std::min(hull.shoulder, hull.corner) * 0.6f), bottom + 0.06f);
    const float width = std::max(ValueAt(halfWidth, z) - RoundingAt(fromEnd, hull.corner), 0.12f);
    float wing = deck;
    // Each axle raises the wing by a bell curve: the whole haunch above the axle and about 37% of
    // it 1.9 wheel radii away. The middle of the deck isn't raised.
    for (float axle : car.wheels.axles)
        wing += hull.haunch * std::exp(-Square((z - axle) / (car.wheels.radius * 1.9f)));
    const float height = wing - bottom;
    // These limits keep the points in order. At most 0.4 of the height leaves the shoulder's start
    // above the waist at 0.52, and at most 0.7 of the width leaves its end short of the centre
    // line.
    const float radius = std::min({hull.shoulder, height * 0.4f, width * 0.7f});
    const float tuck = std::min(hull.tuck, width / 2);
    const float upper = width - tuck * 0.35f;
    // Half the crown at the very end, all of it 0.4 m further in.
    const float crown = hull.crown * Lerp(0.5f, 1, fromEnd / 0.4f);
    return {{0, bottom},
            {width - tuck, bottom},
            {width - tuck * 0.3f, bottom + height * 0.17f},
            {width, bottom + height * 0.52f},
            {upper, wing - radius},
            {upper - radius * 0.3f, wing - radius * 0.3f},
            {upper - radius, wing},
            {(upper - radius) * 0.55f, deck + crown * 0.75f},
            {0, deck + crown}};
}

float BodyShape::Deck(float x, float z) const {
    const std::vector<Vec2> section = Section(z);
    // Low detail reads the same few points that `Hull` joins, so the result lies on its flat
    // facets and not on the finer curve.
    if (detail == Detail::Low)
        return ValueAt({section[kSpine], section[kShoulderEnd], section[kShoulderStart]}, std::abs(x));
    // Reversed, because `ValueAt` needs x to rise and a section ends at the centre line.
    return ValueAt({section.rbegin(), section.rend() - kShoulderStart}, std::abs(x));
}

float BodyShape::DeckHalfWidth(float z) const { return Section(z)[kShoulderEnd].x; }

float BodyShape::Flank(float y, float z) const {
    const std::vector<Vec2> section = Section(z);
    CarCurve side;
    // Height and x swap places so that `ValueAt` can look up by height. The keel is left out, as
    // it is level with the sill's edge.
    for (int i = kSillEdge; i <= kShoulderEnd; ++i) side.push_back({section[i].y, section[i].x});
    return ValueAt(side, y);
}

std::vector<float> BodyShape::Stations() const {
    std::vector<float> stations{Rear(), Front()};
    // A station too near an earlier one is dropped, so the calls below run in order of importance:
    // the ends, the corners, the curves' points, then the haunches.
    const auto add = [&](float z, float spacing) {
        const bool crowded = std::ranges::any_of(stations, [&](float other) { return std::abs(other - z) < spacing; });
        if (!crowded && z > Rear() && z < Front()) stations.push_back(z);
    };
    for (float share : rounded ? std::vector{0.12f, 0.45f, 1.f} : std::vector{1.f}) {
        add(Rear() + car.hull.corner * share, 0.005f);
        add(Front() - car.hull.corner * share, 0.005f);
    }
    for (const CarCurve* curve : {&top, &halfWidth, &car.hull.bottom}) {
        // Low detail keeps most of the profile but takes a point of the width or the underside
        // only where 0.6 m around it is free.
        for (Vec2 point : *curve) add(point.x, detail == Detail::High ? 0.05f : curve == &top ? 0.1f : 0.6f);
    }
    if (rounded && car.hull.haunch > 0) {
        for (float axle : car.wheels.axles) {
            // Reaches three wheel radii either way, by which the haunch has faded to about 8%.
            for (int step = -4; step <= 4; ++step) add(axle + step * car.wheels.radius * 0.75f, 0.12f);
        }
    }
    std::ranges::sort(stations);
    return stations;
}

Vec3 BodyShape::ShapeEnds(Vec3 point) const {
    // The weights use the z from before any shift, so the rear's shift doesn't alter the front's
    // on a car short enough for the two zones to overlap.
    const float z = point.z;
    for (int end : {0, 1}) {
        const float endZ = end ? Front() : Rear();
        const float share = InverseLerp(Sill(endZ), ValueAt(top, endZ) + car.hull.crown, point.y);
        // The bumper stands proudest; the valance under it falls away a little.
        const float lean = car.hull.rake[end] * Square(InverseLerp(0.3f, 1, share)) +
                           car.hull.tuck * Square(InverseLerp(0.4f, 0, share));
        const float sweep = car.hull.bow[end] * Square(std::min(point.x / ValueAt(halfWidth, endZ), 1.1f));
        // Both ends move inwards, by a share that fades linearly: with a rake of 0.08 and a bow of
        // 0.14, the top corner of the nose moves back 0.22 m, and a like point 0.45 m behind it
        // 0.11 m.
        point.z += (end ? -1 : 1) * (lean + sweep) * Clamp01(1 - std::abs(z - endZ) / kEndZone);
    }
    return point;
}

Shell BodyShape::Hull() const {
    // All rings use one list, so their points line up as columns of the grid. Low detail has no
    // keel and hence no underside.
    std::vector<int> used{kKeel,           kSillEdge,    kSillTop,    kWaist, kShoulderStart,
                          kShoulderMiddle, kShoulderEnd, kDeckMiddle, kSpine};
    if (detail == Detail::Low) used = {kSillEdge, kShoulderStart, kShoulderEnd, kSpine};
    if (detail == Detail::High && car.hull.faceted) used = {kKeel, kSillEdge, kWaist, kShoulderEnd, kSpine};
    const auto ring = [&](float z, float widthShare) {
        const std::vector<Vec2> section = Section(z);
        std::vector<Vec3> points;
        for (int index : used) points.push_back(ShapeEnds({section[index].x * widthShare, section[index].y, z}));
        return points;
    };
    const Vec3 inside{0, (Sill(0) + ValueAt(top, 0)) / 2, (Rear() + Front()) / 2};

    Shell shell;
    Shell::Rows rows;
    for (float z : Stations()) rows.push_back(ring(z, 1));
    shell.AddGrid(rows, inside, [&](Facet& facet, int, int column) {
        facet.zone = used[column] == kKeel ? Zone::Underside : used[column] < kShoulderEnd ? Zone::Flank : Zone::Deck;
        if (facet.zone == Zone::Underside) facet.finish = kTrim;
    });
    // Repeats the end ring at shrinking widths until it meets the centre line. `ShapeEnds` runs
    // after the narrowing, so the steps between follow the bow.
    for (float end : {Rear(), Front()}) {
        rows.clear();
        for (float share : rounded ? std::vector{1.f, 0.7f, 0.35f, 0.f} : std::vector{1.f, 0.f})
            rows.push_back(ring(end, share));
        shell.AddGrid(rows, inside, [](Facet& facet, int, int) { facet.zone = Zone::End; });
    }
    if (!car.hull.faceted) shell.Smooth(kCreaseAngle);
    return shell;
}

float BodyShape::RoofEdge(float z) const {
    const Vec2 roof = car.cabin.roof;
    // The arch takes nothing at the middle of the roof and its full amount at both ends: height
    // 1.45 and arch 0.04 give 1.39 and 1.35.
    return car.cabin.height - kRoofCrown - car.cabin.arch * Square(2 * InverseLerp(roof.x, roof.y, z) - 1);
}

std::vector<Vec3> BodyShape::CabinRing(float t) const {
    const CarDescription::Cabin& cabin = car.cabin;
    // A half outline as (share of the half width, inset from it, z), for a cabin that spans `span`.
    const auto outline = [&](Vec2 span) {
        // A quarter of the span at most, so that the bows of a short cabin can't meet.
        const float bow = std::min(cabin.bow, (span.y - span.x) / 4);
        const float front = span.y - bow, back = span.x + bow * 0.6f;
        const float pillar = kPillarHalfWidth * 2;
        std::vector<Vec3> points{{0, 0, span.y}};
        if (rounded) points.push_back({0.55f, 0, span.y - bow * 0.3f});
        points.push_back({1, kPillarHalfWidth, front});
        const int sideSteps = SideColumns();
        for (int i = 0; i <= sideSteps; ++i)
            points.push_back({1, 0, Lerp(front - pillar, back + pillar, 1.f * i / sideSteps)});
        points.push_back({1, pillar, back});
        if (rounded) points.push_back({0.5f, 0, span.x + bow * 0.17f});
        points.push_back({0, 0, span.x});
        return points;
    };
    // Both outlines have the same number of points, eleven if rounded and six if not, so base and
    // roof pair up by index.
    const std::vector<Vec3> low = outline(cabin.base), high = outline(cabin.roof);
    // Glass curves: the ring keeps nearer to its base than a straight line would.
    const float inwards = rounded ? t - 0.3f * t * (1 - t) : t;
    std::vector<Vec3> ring;
    for (std::size_t i = 0; i < low.size(); ++i) {
        // The width is read no further out than the ends of the side windows, so the windscreen
        // and the back don't narrow with the hull beyond them.
        const float baseWidth =
            DeckHalfWidth(Clamp(low[i].z, low.rbegin()[EndColumns() + 1].z, low[EndColumns() + 1].z));
        const float baseX = low[i].x * (baseWidth - low[i].y);
        const float roofX = high[i].x * (std::min(cabin.roofHalfWidth, baseWidth) - high[i].y);
        // The base sinks 15 mm into the deck so that no gap shows between them.
        const float y = Lerp(Deck(baseX, low[i].z) - 0.015f, RoofEdge(high[i].z), t);
        ring.push_back(ShapeEnds({Lerp(baseX, roofX, inwards), y, Lerp(low[i].z, high[i].z, inwards)}));
    }
    return ring;
}

std::vector<Vec2> BodyShape::CabinPlan() const {
    std::vector<Vec2> plan;
    for (Vec3 point : CabinRing(0)) plan.push_back({point.x, point.z});
    return plan;
}

Vec2 BodyShape::CabinSpan() const {
    const std::vector<Vec2> plan = CabinPlan();
    // Counted from each end of the outline, `EndColumns` leads to the corner where the glass meets
    // the pillar. The rear comes first.
    return {plan.rbegin()[EndColumns()].y, plan[EndColumns()].y};
}

void BodyShape::DressGreenhouse(Facet& facet, int row, int column) const {
    const CarDescription::Cabin& cabin = car.cabin;
    const int endColumns = EndColumns(), sideColumns = SideColumns();
    // Rows and columns count as `Greenhouse` and `CabinRing` lay them out, so a ring or point
    // added there needs a change here. Rounded, row 0 lies below the glass, 1 and 2 are glass, 3
    // is the header and the rest is roof.
    const int firstGlassRow = detail == Detail::High ? 1 : 0;
    const int lastGlassRow = firstGlassRow + rounded;
    // -1 is the front pillar, 0 up to `sideColumns` - 1 are the side windows, `sideColumns` is the
    // rear pillar and anything higher the back.
    const int side = column - endColumns - 1;
    const bool isGlassRow = row >= firstGlassRow && row <= lastGlassRow;
    facet.zone = row > lastGlassRow + 1              ? Zone::Roof
                 : column < endColumns               ? Zone::Screen
                 : side == -1 || side == sideColumns ? Zone::Pillar
                 : side < sideColumns                ? Zone::SideWindow
                                                     : Zone::Back;
    facet.finish = row > lastGlassRow ? cabin.roofFinish : cabin.frameFinish;
    if (row < firstGlassRow && facet.zone == Zone::Screen) facet.finish = kTrim;
    const bool glazed =
        facet.zone == Zone::Screen || facet.zone == Zone::SideWindow || (facet.zone == Zone::Back && cabin.rearWindow);
    if (isGlassRow && glazed) facet.finish = {Finish::Glass};
    // An open car keeps its windscreen, the front pillars and the strip below the glass. The other
    // facets lose their corners but keep their places in the grid.
    if (cabin.open && row >= firstGlassRow && (side >= 0 || facet.zone == Zone::Roof)) facet.corners.clear();
}

Shell BodyShape::Greenhouse() const {
    const CarDescription::Cabin& cabin = car.cabin;
    const float middle = (cabin.roof.x + cabin.roof.y) / 2;
    const float belt = Deck(DeckHalfWidth(middle), middle);
    // The minimum keeps the shares below within bounds on a very flat cabin: `sill` comes to 0.24
    // at most and so stays under `head`, which is at least 0.4.
    const float rise = std::max(RoofEdge(middle) - belt, 0.15f);
    const float sill = detail == Detail::High ? kWindowSill / rise : 0;
    const float head = std::max(1 - cabin.header / rise, 0.4f);

    Shell::Rows rows{CabinRing(0)};
    if (detail == Detail::High) rows.push_back(CabinRing(sill));
    if (rounded) rows.push_back(CabinRing((sill + head) / 2));
    rows.push_back(CabinRing(head));
    rows.push_back(CabinRing(1));
    // The roof closes in on the centre line: (share of the width, metres in from the ends, share of the crown).
    const std::vector<Vec3> edge = rows.back();
    const float halfLength = (cabin.roof.y - cabin.roof.x) / 2;
    for (Vec3 step : rounded ? std::vector<Vec3>{{0.88f, 0.09f, 0.6f}, {0.5f, 0.2f, 0.92f}, {0, 0.24f, 1}}
                             : std::vector<Vec3>{{0, 0.24f, 1}}) {
        // `edge` is a copy because adding a row can move the others in memory.
        std::vector<Vec3>& row = rows.emplace_back();
        for (Vec3 point : edge) {
            // Scales z about the middle: with a half length of 0.8, 0.24 m in gives a factor of
            // 0.7. The floor of 0.4 keeps a short roof from folding over.
            const float z = middle + (point.z - middle) * std::max(1 - step.y / halfLength, 0.4f);
            row.push_back({point.x * step.x, RoofEdge(z) + kRoofCrown * step.z, z});
        }
    }
    Shell shell;
    shell.AddGrid(rows, {0, belt, middle},
                  [this](Facet& facet, int row, int column) { DressGreenhouse(facet, row, column); });
    if (!car.hull.faceted) shell.Smooth(detail == Detail::High ? kCreaseAngle : kCreaseAngle / 2);
    return shell;
}

}  // namespace tarnhill
