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

constexpr float kInterval = 0.25f;    ///< Seconds between looks.
constexpr float kAwayGap = 10;        ///< Metres from the route's line; a wide road's far lane is within it.
constexpr float kBackGap = 6;         ///< Closer than this, the car is back.
constexpr float kAgainstSpeed = 3;    ///< Metres a second; slower, it may be lining up.
constexpr float kAgainstSeconds = 2;  ///< Of driving against the route before it counts as the wrong way.
constexpr float kPointerSeconds = 5;  ///< As long as the pointer shows at each call.
constexpr float kRejoinAhead = 12;    ///< Metres along the route beyond its nearest point.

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
        const float gap = Length(Flat(car - nearest.position));

        const Vec3 velocity = Flat(level->myCarRigidbody->velocity);
        const bool isAgainst = guide.LegAt(along) && Length(velocity) > kAgainstSpeed &&
                               Dot(Normalized(velocity), Flat(nearest.rotation * kForward)) < -0.5f;
        againstSeconds = isAgainst ? againstSeconds + kInterval : 0;

        const bool wasAway = isAway;
        isAway = againstSeconds >= kAgainstSeconds || gap > (wasAway ? kBackGap : kAwayGap);
        if (!isAway) return Reset();
        if (!wasAway) {
            RuleSteps::InstructorSays(RuleSteps::Mood::Stern,
                                      Vantrel::GlobalLocalisation::FormatTextOrKey("Hud.WrongWay"));
        }
        target->SetPosition(guide.PoseAt(std::min(along + kRejoinAhead, leg->second)).position);
        sincePointed += kInterval;
        if (!wasAway || sincePointed >= kPointerSeconds) {
            level->_displayPointer(*target);
            sincePointed = 0;
        }
    }

    void Reset() {
        isAway = false;
        againstSeconds = 0;
    }

    bool isAway = false;
    float againstSeconds = 0;
    float sincePointed = 0;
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
