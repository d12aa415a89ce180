/*
 * Turns the ways in which a level file can name a spot into a pose, with the way and the distance
 * along it where there is one. ReadLocation lets Unadjusted choose between a place, a bare point
 * and a way, and then applies the shift and the turn that any of them may have. Names are looked
 * up in the road network, and an unknown one becomes an error on the field that holds it.
 */
#include "content/levels/Location.h"

#include "content/rules/RuleVolumes.h"

namespace tarnhill {
namespace {

// `decltype(auto)` passes on the reference that the lookup returns, so callers can keep the
// address of a way.
template <class Lookup>
decltype(auto) Named(const AssetField& name, Lookup lookup) {
    try {
        return (City::Roads().*lookup)(name.String());
    } catch (const std::invalid_argument& problem) {
        name.Fail(problem.what());
    }
}

Location OnWay(const AssetField& field, const City::Way& way, float distance) {
    if (field.Has("bay")) {
        const Pose& bay = ReadElement(field, "bay", way.kerbBays).pose;
        // A bay brings its own distance, so the one passed in, and with it "at", has no effect.
        return {bay, &way, way.centre.Project(bay.position)};
    }
    if (field.Has("kerb")) return {way.RoadsidePose(distance, field["kerb"].Float()), &way, distance};
    const float offset = way.IsOpen() ? ReadElement(field, "lane", way.lanes).offset : 0;
    return {way.centre.PoseAt(distance, offset), &way, distance};
}

Location AtPlace(const AssetField& field) {
    const City::Place& place = ReadPlaceName(field["place"]);
    if (field.Has("point")) return {{ReadPoint(field["point"], &place), place.pose.rotation}};
    if (!place.IsSite()) {
        // "way" chooses another road than the place's own, and "at" then counts from the point on
        // it nearest to the place.
        const City::Way& way = field.Has("way") ? ReadWayName(field["way"]) : *place.way;
        return OnWay(field, way, way.centre.Project(place.pose.position) + field.Float("at", 0));
    }
    // `way` stays null for a site, which is how the route planner knows that the spot is off the
    // road.
    return {field.Has("bay") ? ReadElement(field, "bay", place.bays).pose : place.pose};
}

Location Unadjusted(const AssetField& field) {
    if (field.Has("place")) return AtPlace(field);
    if (field.Has("point")) return {{ReadPoint(field["point"], nullptr), {}}};
    const City::Way& way = ReadWayName(field["way"]);
    const float at = field.Float("at", 0);
    if (field.Has("crossing")) {
        const City::Crossing& crossing = Named(field["crossing"], &City::RoadNetwork::CrossingNamed);
        if (crossing.road != way.road) field["crossing"].Fail("it isn't on that way");
        // Here a negative "at" means before the crossing. Without a crossing it counts back from
        // the end of the way: -20 on a way of 150 m is 130.
        return OnWay(field, way, crossing.DistanceAlong(way) + at);
    }
    return OnWay(field, way, at < 0 ? way.Length() + at : at);
}

}  // namespace

Location ReadLocation(const AssetField& field) {
    Location location = Unadjusted(field);
    // Moved first and turned after, so "heading" doesn't alter which way "right" goes.
    location.pose = Turned(Moved(location.pose, kRight * field.Float("right", 0)), field.Float("heading", 0));
    return location;
}

const City::Way& ReadWayName(const AssetField& name) { return Named(name, &City::RoadNetwork::WayNamed); }

const City::Place& ReadPlaceName(const AssetField& name) { return Named(name, &City::RoadNetwork::PlaceNamed); }

Vec3 ReadPoint(const AssetField& point, const City::Place* place) {
    const Vec3 local = point.Items().size() == 2 ? Vec3{point.Vector2().x, 0, point.Vector2().y} : point.Vector3();
    return place ? place->ToWorld(local) : local;
}

}  // namespace tarnhill
