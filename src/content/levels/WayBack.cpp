#include "content/levels/WayBack.h"

#include "content/levels/Course.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/GamePlayManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/rules/RuleSteps.h"
#include "game/vehicle/VehicleControl.h"

namespace tarnhill {
namespace {

constexpr float kInterval = 0.25f;        ///< Seconds between looks.
constexpr float kAwayGap = 10;            ///< Metres from the route's line, away from the roads.
constexpr float kLeftOfCentre = 4;        ///< Metres beyond the centre line: past the far kerb of a narrow road.
constexpr float kRightOfLanes = 3;        ///< Metres beyond the right-hand lane: onto the pavement.
constexpr float kComingBack = 1.5f;       ///< Metres inside those bounds before the car counts as back.
constexpr float kAgainstSpeed = 3;        ///< Metres a second; slower, it may be lining up.
constexpr float kAgainstSeconds = 2;      ///< Of driving against the route before it counts as the wrong way.
constexpr float kPointerSeconds = 5.25f;  ///< Between calls: the pointer shows for five, and must be hidden first.
constexpr float kRepeatSeconds = 10;      ///< Between the instructor's reminders while the car stays away.
constexpr float kRejoinAhead = 12;        ///< Metres along the route beyond its nearest point.

class WayBack : public Component {
public:
    Ref<Course> course;
    Ref<GamePlayManager> level;
    Ref<SceneObject> target;  ///< Where the pointer points.

private:
    void OnStart() override {
        Every(kInterval, kInterval, [this] { Look(); });
    }

    /// The part of the route that leads from the last spot done to the one to drive to. It begins just beyond the
    /// spot, where a route that goes on in another car has already moved to it.
    std::optional<std::pair<float, float>> LegToGoal() const {
        constexpr float kBeyondSpot = 0.1f;
        const RouteGuide& guide = course->guide;
        for (std::size_t spot = 0; spot < level->allParkings.size() && spot < guide.spots.size(); ++spot) {
            if (&level->allParkings[spot]->Owner() == level->currentParkingspot.Get()) {
                return std::pair{spot == 0 ? 0 : guide.spots[spot - 1].at + kBeyondSpot, guide.spots[spot].at};
            }
        }
        return std::nullopt;
    }

    void Look() {
        const auto leg =
            level && course && level->IsDriving() && !GamePlayManager::gameOver && level->myCar && level->myCarRigidbody
                ? LegToGoal()
                : std::nullopt;
        if (!leg) return Reset();
        const RouteGuide& guide = course->guide;
        const Vec3 car = level->myCar->Owner().Position();
        const float along = guide.Project(car, leg->first, leg->second);
        const Pose nearest = guide.PoseAt(along);

        const Vec3 velocity = Flat(level->myCarRigidbody->velocity);
        const bool isAgainst = guide.LegAt(along) && Length(velocity) > kAgainstSpeed &&
                               Dot(Normalized(velocity), Flat(nearest.rotation * kForward)) < -0.5f;
        againstSeconds = isAgainst ? againstSeconds + kInterval : 0;

        const bool wasAway = isAway;
        isAway = againstSeconds >= kAgainstSeconds || Stray(car, along) > (wasAway ? -kComingBack : 0);
        if (!isAway) return Reset();
        target->SetPosition(guide.PoseAt(std::min(along + kRejoinAhead, leg->second)).position);
        sinceSaid = wasAway ? sinceSaid + kInterval : kRepeatSeconds;
        sincePointed = wasAway ? sincePointed + kInterval : kPointerSeconds;
        if (sinceSaid >= kRepeatSeconds) {
            RuleSteps::InstructorSays(RuleSteps::Mood::Stern,
                                      Vantrel::GlobalLocalisation::FormatTextOrKey("Hud.WrongWay"));
            sinceSaid = 0;
        }
        if (sincePointed >= kPointerSeconds) {
            level->_displayPointer(*target);
            sincePointed = 0;
        }
    }

    /// How far the car is beyond where it may drive: near the route's line and, on a road, no further than the
    /// pavement on its own side and the lane over the centre line on the other. Negative inside.
    float Stray(Vec3 car, float along) const {
        const float fromLine = Length(Flat(car - course->guide.PoseAt(along).position)) - kAwayGap;
        const RoadLeg* leg = course->guide.LegAt(along);
        if (!leg) return fromLine;
        const City::Way& way = *leg->way;
        const Pose middle = way.centre.PoseAt(way.centre.Project(car));
        const float offset = Dot(Flat(car - middle.position), middle.rotation * kRight);
        const float left = way.lanes.back().offset - way.lanes.back().width / 2 - kLeftOfCentre;
        const float right = way.lanes.front().offset + way.lanes.front().width / 2 + kRightOfLanes;
        return std::max({fromLine, left - offset, offset - right});
    }

    void Reset() {
        isAway = false;
        againstSeconds = 0;
    }

    bool isAway = false;
    float againstSeconds = 0;
    float sinceSaid = 0, sincePointed = 0;  ///< Seconds.
};

}  // namespace

void BuildWayBack(Course& course, GamePlayManager& level) {
    SceneObject& object = course.Add("Way Back");
    auto& watch = object.Add<WayBack>();
    watch.course = course;
    watch.level = level;
    watch.target = object.AddChild("Rejoin");
}

}  // namespace tarnhill
