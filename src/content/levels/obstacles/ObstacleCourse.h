#pragma once

#include "content/city/scenery/Scenery.h"
#include "content/levels/Course.h"
#include "content/levels/obstacles/PropKinds.h"

namespace tarnhill {

/// What a level's features have stood along its route. It knows which ground is still free, and merges everything
/// into a few meshes once the level is laid out.
class ObstacleCourse : public Component {
public:
    City::Scenery scenery;
    float margin = 0;  ///< Metres added to every clearance from the route, for a larger car than the school's.

    /// Added to the course when first asked for.
    static ObstacleCourse& Of(Course& course);

    void Place(const PropKind& kind, const Pose& base);
    /// Keeps later props off this ground.
    void Reserve(const Pose& base, Vec3 size) { taken.push_back({base, size}); }
    /// Whether a box would stand clear of everything placed so far, and `clearance` and `margin` from every part of
    /// the route.
    bool HasRoom(const Pose& base, Vec3 size, float clearance) const;

    /// The line of a stretch with the room that the car needs beyond its ends, `kOverhang` and `extra` more, and
    /// distances along it by as much more than those along the stretch.
    static Polyline WithOverhang(const RouteStretch& stretch, float extra = 0);
    static constexpr float kOverhang = 4;

private:
    struct Footprint {
        Pose base;
        Vec3 size;

        /// On the ground plan; 0 inside.
        float DistanceTo(Vec3 point) const;
        bool Reaches(const Footprint& other) const;
    };

    std::vector<Vec3> routePoints;
    std::vector<Footprint> taken;
};

/// `pose` without its slope.
inline Pose Upright(const Pose& pose) {
    return {pose.position, LookRotation(Normalized(Flat(pose.rotation * kForward)))};
}

/// A distance along the route, given as metres (negative from the end) or as a location.
float ReadAlong(const Course& course, const AssetField& field);

/// The part of the route between a feature's "from" and "to", which default to its ends.
struct RouteSpan {
    float from = 0, to = 0;

    static RouteSpan Read(const Course& course, const AssetField& feature);
    /// Its line, in one piece for each stretch.
    std::vector<Polyline> Lines(const Course& course) const;
};

}  // namespace tarnhill
