/*
 * Turns the steps of a level's route into a RouteGuide: the line to drive, the road legs it
 * follows and the spots to park in. The Planner keeps where the car stands in `here`, and each
 * step draws on from there and moves it. On a road the line follows the lanes through the
 * junctions, with smooth moves to and from the kerb; off it the line is made of rounded corners
 * and sidesteps. Junction names are only collected by "drive", and the next step that ends on a
 * road uses them up. A step that can't be driven fails with an error on its own field.
 */
#include "content/levels/RoutePlanner.h"

#include <utility>

#include "content/levels/Location.h"

namespace tarnhill {
namespace {

constexpr float kCornerRadius = 6;
constexpr float kMergeLength = 18;  ///< Of a move from one lane to the next.
constexpr float kLineUpLength = 5;  ///< Driven straight before a kerbside bay.
constexpr float kBackInLength = 10;

// In the order of the names that Park passes to OneOf, whose index is cast to this.
enum class ParkingStyle { Forward, Reverse, Auto };

/// Follows the steps of a route like a pen. Junctions named by "drive" wait until a later step says where on the
/// last road to stop.
class Planner {
public:
    Planner(const Location& start, float leastRadius) : here(start), leastRadius(leastRadius) {
        guide.start = start.pose;
    }

    // The first of these keys that the step has decides what it is; the handler then refuses keys
    // that don't belong to it.
    void Step(const AssetField& step) {
        if (step.Has("drive")) return Drive(step);
        if (step.Has("enter")) return Enter(step);
        if (step.Has("leave")) return Leave(step);
        if (step.Has("through")) return Through(step);
        if (step.Has("to")) return To(step);
        if (step.Has("park")) return Park(step);
        if (step.Has("change")) return Change(step);
        step.Fail("a step is one of drive, enter, leave, through, to, park and change");
    }

    RouteGuide Finish(const AssetField& level) {
        // Junctions are left over when no step after the last "drive" said where to stop.
        if (!junctions.empty()) level["route"].Fail("it must say where on its last road it ends");
        return std::move(guide);
    }

private:
    void Drive(const AssetField& step) {
        step.AllowOnly({"drive"});
        if (!here.way) step.Fail("the car isn't on a road");
        for (const AssetField& name : step["drive"].Items()) junctions.push_back(name.String());
    }

    void Enter(const AssetField& step) {
        step.AllowOnly({"enter", "driveway"});
        const City::Driveway& driveway = ReadElement(step, "driveway", ReadPlaceName(step["enter"]).driveways);
        // Follows the road to the mouth of the driveway, then draws the driveway itself. That
        // leaves `here` without a way, so the car counts as off the road.
        FollowRoad(step, OnRoad(*driveway.way, driveway.entry.PoseAt(0)), 0);
        Draw(driveway.entry);
    }

    void Leave(const AssetField& step) {
        step.AllowOnly({"leave", "driveway"});
        const City::Driveway& driveway = ReadElement(step, "driveway", ReadPlaceName(step["leave"]).driveways);
        Approach(step, {driveway.exit.PoseAt(0)}, false, 0);
        Draw(driveway.exit);
        // Draw has cleared the way, but the exit ends on a road. Without this a following "drive"
        // would be refused.
        here = OnRoad(*driveway.way, here.pose);
    }

    void Through(const AssetField& step) {
        step.AllowOnly({"through", "place", "radius", "reverse"});
        RequireRoadFinished(step);
        const City::Place* place = step.Has("place") ? &ReadPlaceName(step["place"]) : nullptr;
        std::vector<Vec3> points{here.pose.position};
        for (const AssetField& point : step["through"].Items()) {
            // An array is a bare point, in the frame of `place` if there is one. Anything else is
            // read as a location, of which only the position counts.
            points.push_back(point.Raw().IsArray() ? ReadPoint(point, place) : ReadLocation(point).pose.position);
        }
        // The radius from the file is raised to what the car can follow, never lowered.
        Draw(RoundedPath(points, std::max(leastRadius, step.Float("radius", kCornerRadius))),
             step.Bool("reverse", false));
    }

    void To(const AssetField& step) {
        step.AllowOnly({"to", "reverse", "keep"});
        const Location target = ReadLocation(step["to"]);
        const bool reversing = step.Bool("reverse", false);
        // Only driving forwards from road to road follows the lanes. Everything else has to be
        // reached with a single turn or sidestep.
        if (target.way && here.way && !reversing) return FollowRoad(step, target, step.Float("keep", 0));
        Approach(step, target, reversing, step.Float("keep", 0));
    }

    void Change(const AssetField& step) {
        step.AllowOnly({"change"});
        RequireRoadFinished(step);
        here = ReadLocation(step["change"]);
        // Nothing is drawn for the move itself. The flag makes the next Draw begin a new stretch,
        // even in the same direction.
        changesCar = true;
    }

    void Park(const AssetField& step) {
        step.AllowOnly({"park", "style", "action", "message", "size", "lenient", "raced"});
        const auto style = ParkingStyle(step.Has("style") ? step["style"].OneOf({"forward", "reverse", "auto"}) : 0);
        Location bay = ReadLocation(step["park"]);
        const bool isKerbside = bay.way && here.way;
        if (style != ParkingStyle::Reverse) {
            isKerbside ? FollowRoad(step, bay, kLineUpLength) : Approach(step, bay, false, 2);
        } else if (isKerbside) {
            BackInAlongKerb(step, bay);
        } else {
            // The nose is to point out of the bay. Approach reverses along the opposite of this
            // direction, and ReadBay takes the spot's heading from it.
            bay.pose.rotation *= Euler(0, 180, 0);
            BackIntoBay(step, bay);
        }
        // Lying at the kerb only matters for the kind when the style is forward.
        const SpotKind kind = style == ParkingStyle::Reverse ? SpotKind::Reverse
                              : style == ParkingStyle::Auto  ? SpotKind::AutoPark
                              : isKerbside                   ? SpotKind::Parallel
                                                             : SpotKind::Forward;
        // The spot lies where the manoeuvre ends, so the length has to be taken after drawing it.
        guide.AddSpot({guide.Length(), ReadBay(step, kind, bay)});
    }

    static SpotPlan ReadBay(const AssetField& step, SpotKind kind, const Location& bay) {
        SpotPlan plan{.kind = kind, .position = bay.pose.position, .heading = Heading(bay.Direction())};
        // The names must stand in the order of ParkingType, as the index is cast to it.
        if (step.Has("action")) plan.action = ParkingType(step["action"].OneOf({"enter", "exit", "none"}));
        plan.message = step.String("message", "");
        if (step.Has("size")) plan.baySize = step["size"].Vector2();
        plan.lenient = step.Bool("lenient", false);
        plan.raced = step.Bool("raced", false);
        return plan;
    }

    void BackInAlongKerb(const AssetField& step, const Location& bay) {
        constexpr float kRearLead = 1.5f;  // The rear axle leads, and is this far behind the middle at first.
        // For a bay at 40 m the car drives on to 51.5 m, and the curve back to the kerb begins at
        // 50 m.
        const float beyond = bay.distance + kBackInLength + kRearLead;
        FollowRoad(step, {bay.way->LanePose(beyond), bay.way, beyond}, 0);
        Polyline path({here.pose.position});
        path.Append(Polyline::Connecting(bay.way->LanePose(beyond - kRearLead).position, -here.Direction(),
                                         bay.pose.position, -bay.Direction()));
        Draw(path, true);
        // Puts back the way that Draw has cleared, so that the next step can go on along the road.
        here = bay;
    }

    /// Drives past a bay that lies to one side, then backs round into it. One that lies behind is backed straight to.
    void BackIntoBay(const AssetField& step, const Location& bay) {
        if (const auto corner = CornerTowards(bay)) {
            // Goes 10 m past the corner to leave room for the turn. With the corner 12 m ahead the
            // car drives 22 m; with it 15 m behind, the point would lie 5 m back and the car stays
            // where it is.
            const Vec3 beyond = *corner + here.Direction() * kBackInLength;
            if (Dot(beyond - here.pose.position, here.Direction()) > 1) Draw(Polyline({here.pose.position, beyond}));
        }
        Approach(step, bay, true, 0);
    }

    /// Where the line that the car stands on meets that of `target`, unless they run nearly alike.
    std::optional<Vec3> CornerTowards(const Location& target) const {
        // Measures across the target's line: the gap to it, divided by how fast the car closes it,
        // is the distance to drive. A car at the origin facing +z, with a target at x 8, z 20
        // facing +x, meets that line after 20 m.
        const Vec3 across = RightOf(target.Direction());
        const float closing = Dot(here.Direction(), across);
        // 0.3 is the sine of about 17 degrees. For lines closer to parallel than that, the corner
        // would be far away or undefined.
        if (std::abs(closing) < 0.3f) return std::nullopt;
        return here.pose.position +
               here.Direction() * (Dot(target.pose.position - here.pose.position, across) / closing);
    }

    /// One turn or one sidestep, of which the last `straight` metres are in line with `target`.
    void Approach(const AssetField& step, const Location& target, bool reversing, float straight) {
        RequireRoadFinished(step);
        const float sense = reversing ? -1.f : 1.f;
        const Vec3 from = here.pose.position;
        const Vec3 to = target.pose.position;
        // `out` and `in` are directions of travel, which are opposite to the nose when reversing.
        const Vec3 out = here.Direction() * sense;
        const Vec3 in = target.Direction() * sense;
        const std::optional<Vec3> corner = CornerTowards(target);
        // The corner must lie ahead, and the target beyond it. Without a corner both must point
        // the same way, with at most 10 cm of slack for a target slightly behind.
        const bool isAhead = corner ? Dot(*corner - from, out) > 0 && Dot(to - *corner, in) > 0
                                    : Dot(out, in) > 0 && Dot(to - from, out) > -0.1f;
        if (!isAhead) step.Fail("that can't be reached with one turn; lead up to it with \"through\"");
        if (corner) {
            Draw(RoundedPath({from, *corner, to}, kCornerRadius), reversing);
        } else if (Distance(from, to) > 0.1f) {
            // The straight end takes at most a third of the distance, so that some is left for the
            // sidestep: 2 m are asked for, but over 3 m only 1 m is kept. Both ends of the curve
            // point along `in`.
            Polyline path = Polyline::Connecting(from, in, to - in * std::min(straight, Distance(from, to) / 3), in);
            path.Append(to);
            Draw(path, reversing);
        }
        // Replaces what Draw has left in `here` by the exact pose and the way, if any, of the
        // target.
        here = target;
    }

    /// Drives through the waiting junctions to `target`, in line with it for the last `keep` metres.
    void FollowRoad(const AssetField& step, const Location& target, float keep) {
        const City::Route route = RouteTo(step, *target.way);
        const Polyline& lane = route.path;
        const City::RouteLeg& last = route.legs.back();
        // Each search is limited to the first or the last leg, so that a route that comes by the
        // same spot twice can't pick the wrong pass.
        const float from = lane.Project(here.pose.position, 0, route.legs.front().end);
        const float to = lane.Project(target.pose.position, last.start, last.end);
        // This also keeps `steps` below at 1 or more, as it is divided by.
        if (to <= from) step.Fail("that lies behind the car");

        const auto offsetOf = [&lane](Vec3 point, float along) {
            // Positive to the right of the lane.
            return Dot(point - lane.PointAt(along), RightOf(lane.DirectionAt(along)));
        };
        const float startOffset = offsetOf(here.pose.position, from);
        const float endOffset = offsetOf(target.pose.position, to);
        // The car moves from its own offset into the lane between `from` and `merged`, and from
        // the lane to the target's offset between `leaving` and `inLine`. From 0 to 100 on one
        // long leg with a `keep` of 5, these are 18, 77 and 95. Over only 10 m they shrink to 10,
        // 0 and 5, and the two moves overlap.
        const float merged = std::min({from + kMergeLength, route.legs.front().end, to});
        const float leaving = std::max({to - keep - kMergeLength, last.start, from});
        const float inLine = std::min(leaving + kMergeLength, std::max(to - keep, (leaving + to) / 2));
        Polyline path;
        // A point at least every metre: 7.4 m are cut into 8 steps.
        const int steps = static_cast<int>(std::ceil(to - from));
        for (int index = 0; index <= steps; ++index) {
            const float along = Lerp(from, to, float(index) / steps);
            // The two offsets are added, so the line stays smooth even where the moves overlap.
            path.Append(lane.PointAt(along, SmoothStep(startOffset, 0, InverseLerp(from, merged, along)) +
                                                SmoothStep(0, endOffset, InverseLerp(leaving, inLine, along))));
        }
        // Taken before Draw makes the guide longer. The legs are added after it, because they are
        // measured on the line just drawn.
        const float shift = guide.Length() - from;
        Draw(path);
        for (const City::RouteLeg& leg : route.legs)
            AddLeg(lane, leg, std::max(leg.start, from), std::min(leg.end, to), shift);
        here = target;
    }

    City::Route RouteTo(const AssetField& step, const City::Way& goal) {
        if (!here.way) step.Fail("the car isn't on a road");
        // The route must begin with the way that the car is on, so its two ends go first. On a way
        // from A to B, a "drive" to C asks for A, B, C.
        junctions.insert(junctions.begin(), {here.way->from->name, here.way->to->name});
        City::Route route;
        try {
            // Empties the list in the same move, so that later steps find the road finished.
            route = City::Roads().RouteThrough(std::exchange(junctions, {}));
        } catch (const std::invalid_argument& problem) {
            step.Fail(problem.what());
        }
        const City::Way& reached = *route.legs.back().way;
        // Compared by address: the target must lie on the very way that the junctions lead to.
        if (&reached != &goal) step.Fail("the route is on " + reached.Name() + ", not on " + goal.Name());
        return route;
    }

    /// `from` and `to` are distances along `lane`; with `shift` added they are roughly those along the route.
    void AddLeg(const Polyline& lane, const City::RouteLeg& leg, float from, float to, float shift) {
        constexpr float kSearch = 4;
        const auto onRoute = [&](float along) {
            // The moves to the side make the route a little longer than the lane, so the shifted
            // distance is only a guess. The nearest point within 4 m of it corrects that without
            // straying to another pass of the route.
            return guide.Project(lane.PointAt(along), along + shift - kSearch, along + shift + kSearch);
        };
        const auto onWay = [&](float along) { return leg.way->centre.Project(lane.PointAt(along)); };
        guide.legs.push_back({leg.way, onRoute(from), onRoute(to), onWay(from), onWay(to), leg.turn});
    }

    static Location OnRoad(const City::Way& way, const Pose& pose) {
        return {pose, &way, way.centre.Project(pose.position)};
    }

    void RequireRoadFinished(const AssetField& step) const {
        // Steps that leave the road can't start while junctions wait, as the car's position isn't
        // settled yet.
        if (!junctions.empty()) step.Fail("say with \"to\" where the route leaves the road");
    }

    void Draw(const Polyline& path, bool reversing = false) {
        // A new stretch begins when the direction changes or another car takes over. Otherwise the
        // path is joined to the last one.
        if (changesCar || guide.stretches.empty() || guide.stretches.back().reversing != reversing) {
            guide.stretches.push_back(
                {.reversing = reversing, .start = guide.Length(), .changesCar = std::exchange(changesCar, false)});
        }
        guide.stretches.back().path.Append(path);
        const Vec3 travel = Flat(path.DirectionAt(path.Length()));
        // The new location has no way. Callers whose path ends on a road have to set it again
        // afterwards.
        here = {{path.Points().back(), LookRotation(Normalized(reversing ? -travel : travel))}};
    }

    RouteGuide guide;
    Location here;  ///< Faces as the car's nose does.
    std::vector<std::string> junctions;
    bool changesCar = false;
    float leastRadius = 0;
};

}  // namespace

RouteGuide PlanRoute(const AssetField& level, float leastRadius) {
    Planner planner(ReadLocation(level["start"]), leastRadius);
    for (const AssetField& step : level.Items("route")) planner.Step(step);
    return planner.Finish(level);
}

// Keeps the first and the last point and replaces each corner between them by an arc. Needs at
// least one point.
Polyline RoundedPath(const std::vector<Vec3>& points, float radius) {
    Polyline path({points.front()});
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 corner = points[i];
        const Vec3 in = Normalized(corner - points[i - 1]);
        const Vec3 out = Normalized(points[i + 1] - corner);
        const float turn = Angle(Flat(in), Flat(out)) * kDegToRad;
        // Leaves half of the line to the next corner for that corner's own arc. The last line can
        // be used up whole.
        const float roomAfter = Distance(corner, points[i + 1]) / (i + 2 < points.size() ? 2 : 1);
        // How far from the corner the arc begins and ends. A right angle with a radius of 6 m
        // reaches 6 m; if the next corner is only 8 m away it gets 4 m, and so a tighter arc of 4
        // m.
        const float reach = std::min({radius * std::tan(turn / 2), Distance(path.Points().back(), corner), roomAfter});
        // A rational quadratic curve with this weight is a circular arc, and stays in the plane of a slope.
        const float weight = std::cos(turn / 2);
        // At most 5 degrees for each step: a turn of 42 degrees takes 9.
        const int steps = static_cast<int>(turn * kRadToDeg / 5) + 1;
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            const float before = (1 - t) * (1 - t), after = t * t;
            // Written relative to the corner, which is the curve's middle control point and so
            // drops out of the numerator. At `t` 0 this is the point `reach` before the corner,
            // and at 1 the one `reach` after it.
            path.Append(corner + (out * after - in * before) * reach / (before + 2 * t * (1 - t) * weight + after));
        }
    }
    path.Append(points.back());
    return path;
}

}  // namespace tarnhill
