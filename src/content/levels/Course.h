#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/levels/LevelFile.h"
#include "content/levels/Location.h"
#include "content/levels/RouteGuide.h"
#include "content/parking/LevelFrame.h"
#include "content/rules/CityRules.h"

namespace tarnhill {

/// Where a feature lies: in the city, and on the route.
struct RoutePoint : Location {
    float along = 0;  ///< The distance along the route of its nearest point.
};

/// Where the route, having crossed the middle of a junction between `entry` and `exit`, comes out of the box that
/// judges the indicators.
float IndicatorJudgedAt(const RouteGuide& guide, const City::Junction& junction, float entry, float exit);

/// A level as it is laid out in the city: its file, its route, and whatever its features have added. Everything
/// that a feature makes goes under this component's object.
class Course : public Component {
public:
    /// That of the running level.
    static inline Ref<Course> current;

    const LevelFile file;
    /// The room that the car to drive the course needs beyond what the school's own hatchback does, for which the
    /// courses are drawn: metres on either side of the route, and the tightest corner it can follow.
    struct Room {
        float margin = 0;
        float leastRadius = 0;
    };
    Room room;
    RouteGuide guide;
    /// The rules on the route whose breaking counts against the stars. The level's table must say the same.
    int countedRules = 0;
    /// Its start, pages and spots are filled in from the file and the guide once the features are built.
    LevelFramePlan frame;
    /// Run after the level controller and the spots have been built, for features that need them.
    std::vector<std::function<void(GamePlayManager&)>> afterFrame;

    explicit Course(LevelFile level) : file(std::move(level)) {}

    /// Plans the route and builds the features on a new component of `root`. Throws `AssetError`.
    static Course& LayOut(SceneObject& root, const LevelFile& level);

    /// Reads a location, which here may also be {"route": metres}.
    RoutePoint Locate(const AssetField& where) const;
    /// Whether the route passes that close to `point`. Free drive, which has no route, goes everywhere.
    bool ComesWithin(Vec3 point, float distance) const;
    /// A new empty object under the course.
    SceneObject& Add(std::string name, const Pose& pose = {});
    /// A trigger volume across the route.
    SceneObject& AddGate(std::string name, float along, float width = 9);
    RuleWaivers& Waivers() const { return Owner().Require<RuleWaivers>(); }

private:
    void OnCreate() override { current = this; }
    void ReadWaivers();
    void NoteCityRules();
    void NoteJunction(const RoadLeg& leg, float exit);
    void AddCheckpoints();
};

}  // namespace tarnhill
