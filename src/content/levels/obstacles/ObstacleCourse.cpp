/*
 * Sets props along the route and keeps the route clear of them. The obstacles of a course share
 * one ObstacleCourse, which samples the route when it is first asked for, so the guide's stretches
 * and the room's margin must be final by then. HasRoom tests a spot against those samples and the
 * footprints taken so far, and Place fills it without testing. RouteSpan cuts the same lengthened
 * lines to the part that a feature covers.
 */
#include "content/levels/obstacles/ObstacleCourse.h"

namespace tarnhill {

ObstacleCourse& ObstacleCourse::Of(Course& course) {
    if (auto* existing = course.Sibling<ObstacleCourse>()) return *existing;
    auto& obstacles = course.Owner().Add<ObstacleCourse>();
    obstacles.scenery.hasGround = false;
    obstacles.margin = course.room.margin;
    for (const RouteStretch& stretch : course.guide.stretches) {
        for (Vec3 point : WithOverhang(stretch, obstacles.margin).Sample(0.5f)) obstacles.routePoints.push_back(point);
    }
    // Sealing waits for this callback, so features can go on placing props after Of has returned.
    course.afterFrame.push_back([&course, &obstacles](GamePlayManager&) {
        obstacles.scenery.Seal();
        obstacles.scenery.Instantiate(course.Add("Obstacle Course"));
    });
    return obstacles;
}

void ObstacleCourse::Place(const PropKind& kind, const Pose& base) {
    constexpr Vec3 kTrimmings{3, 4, 3};  // Room for whatever sticks out of the solid box.
    // Read before Reserve, so the first prop gets 0. `kind` is held by reference and must live
    // until it has been drawn.
    const int variant = static_cast<int>(taken.size());
    scenery.Place(base, kind.size + kTrimmings,
                  [&kind, variant](MeshBuilder& mesh, City::Detail detail) { kind.draw(mesh, detail, variant); });
    scenery.AddSolid(base, kind.size);
    Reserve(base, kind.size);
}

bool ObstacleCourse::HasRoom(const Pose& base, Vec3 size, float clearance) const {
    constexpr float kDeckThickness = 0.6f, kHeadroom = 2.5f;
    clearance += margin;
    const Footprint wanted{base, size};
    const float reach = Length(Flat(size)) / 2 + clearance;
    const auto blocksRoute = [&](Vec3 point) {
        const Vec3 offset = point - base.position;
        if (std::abs(offset.x) > reach || std::abs(offset.z) > reach) return false;
        // For a prop 1 m high, route points from 2.5 m below its base to 1.6 m above it count.
        // Beyond that the road passes under or over it.
        return offset.y < size.y + kDeckThickness && offset.y > -kHeadroom && wanted.DistanceTo(point) < clearance;
    };
    return std::ranges::none_of(routePoints, blocksRoute) && std::ranges::none_of(taken, [&](const Footprint& other) {
               // Asked both ways, because Reaches tries only nine points of one footprint, and a
               // small prop could lie between those of a large one.
               return wanted.Reaches(other) || other.Reaches(wanted);
           });
}

// A distance on the stretch lies kOverhang + `extra` further along the result, which
// RouteSpan::Lines allows for.
Polyline ObstacleCourse::WithOverhang(const RouteStretch& stretch, float extra) {
    Polyline line({stretch.path.PointAt(-kOverhang - extra)});
    line.Append(stretch.path);
    line.Append(stretch.path.PointAt(stretch.path.Length() + kOverhang + extra));
    return line;
}

float ObstacleCourse::Footprint::DistanceTo(Vec3 point) const {
    const Vec3 local = Inverse(base.rotation) * Flat(point - base.position);
    // Zero inside the footprint. For a size of 2 by 4, a point at local x 2.5, z 1 gives 1.5.
    return Length(Vec2{std::max(0.f, std::abs(local.x) - size.x / 2), std::max(0.f, std::abs(local.z) - size.z / 2)});
}

/// Corners may touch, as they do in a row that bends.
bool ObstacleCourse::Footprint::Reaches(const Footprint& other) const {
    // The outermost points tried lie at 0.36 of the size, not at the edge's 0.5, which leaves a
    // rim that may overlap.
    constexpr float kCore = 0.36f;
    if (Distance(base.position, other.base.position) > Length(Flat(size + other.size)) / 2) return false;
    for (float x : {-kCore, 0.f, kCore}) {
        for (float z : {-kCore, 0.f, kCore}) {
            if (other.DistanceTo(base.position + base.rotation * (size * Vec3{x, 0, z})) == 0) return true;
        }
    }
    return false;
}

float ReadAlong(const Course& course, const AssetField& field) {
    if (field.Raw().IsObject()) return course.Locate(field).along;
    // A negative number counts back from the end: -20 on a route of 300 m is 280.
    return field.Float() < 0 ? course.guide.Length() + field.Float() : field.Float();
}

RouteSpan RouteSpan::Read(const Course& course, const AssetField& feature) {
    const RouteSpan span{feature.Has("from") ? ReadAlong(course, feature["from"]) : 0,
                         feature.Has("to") ? ReadAlong(course, feature["to"]) : course.guide.Length()};
    if (span.to <= span.from) feature.Fail("it ends before it begins");
    return span;
}

std::vector<Polyline> RouteSpan::Lines(const Course& course) const {
    constexpr float kShortest = 0.1f;
    const float overhang = ObstacleCourse::kOverhang + course.room.margin;
    std::vector<Polyline> lines;
    for (const RouteStretch& stretch : course.guide.stretches) {
        if (std::min(to, stretch.End()) - std::max(from, stretch.start) < kShortest) continue;
        const Polyline line = ObstacleCourse::WithOverhang(stretch, course.room.margin);
        // The overhang is kept only at an end that the span covers. If it is 5, a span of 120 to
        // 200 on a stretch from 100 to 180 takes 25 to 90 of the lengthened line.
        lines.push_back(line.Slice(from > stretch.start ? from - stretch.start + overhang : 0,
                                   to < stretch.End() ? to - stretch.start + overhang : line.Length()));
    }
    return lines;
}

}  // namespace tarnhill
