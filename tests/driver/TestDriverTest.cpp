/*
 * Sends the test driver through level 1 once for each row of a table, with one obstacle set to
 * cross or block its route, and expects a win with no crashes. The obstacle starts short of the
 * meeting point, waits there until the player's car comes near, then moves straight on through
 * that point. It destroys itself once its range is used up.
 */
#include "content/levels/Course.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

/// Goes straight ahead, for `range` metres, once the player's car is within `wakeDistance` of `meeting`.
class Mover : public Component {
public:
    Vec3 meeting;
    float wakeDistance = 0, speed = 0, range = 0;

private:
    void OnPhysicsStep() override {
        // Once awake it stays awake, even if the car's distance grows again.
        awake |= Distance(GamePlayManager::gameManager->myCar->Owner().Position(), meeting) < wakeDistance;
        if (!awake) return;
        const float step = speed * Time::Delta();
        Sibling<Rigidbody>()->MovePosition(Owner().Position() + Owner().Forward() * step);
        if ((range -= step) < 0) Owner().Destroy();
    }

    bool awake = false;
};

struct Encounter {
    const char* name;
    int layer;
    float along;    ///< Where on the route of the first lesson it would be hit.
    float heading;  ///< Relative to the route.
    float speed;
    float secondsAway;
};

constexpr Encounter kEncounters[] = {
    {"SlowCarAhead", Layers::kTraffic, 95, 0, 2, 3},
    {"Walker", Layers::kPedestrians, 110, 90, 1.4f, 3},
    {"CarAcrossTheJunction", Layers::kTraffic, 93, -90, 9, 3},
};

class TestDriverTest : public GameTest, public testing::WithParamInterface<Encounter> {};

TEST_P(TestDriverTest, GivesWay) {
    const Encounter& encounter = GetParam();
    Boot();
    StartLevel(*this, 1);
    const Pose meeting = Turned(Course::current->guide.PoseAt(encounter.along), encounter.heading);
    SceneObject& object = SceneObject::Create(encounter.name);
    object.layer = encounter.layer;
    // Set back along its own heading by the way it covers in secondsAway: 2 * 3 = 6 m for the slow
    // car, 9 * 3 = 27 m for the crossing one.
    object.SetPose(Moved(meeting, -kForward * encounter.speed * encounter.secondsAway));
    AddKinematicBody(object);
    object.Add<BoxCollider>(encounter.layer == Layers::kTraffic ? Vec3{1.8f, 1.4f, 4.3f} : Vec3{0.5f, 1.8f, 0.5f}, kUp);
    auto& mover = object.Add<Mover>();
    mover.meeting = meeting.position;
    mover.speed = encounter.speed;
    mover.range = 50;
    // A straight distance, not one along the route: 95 - 68 = 27 m for the slow car, 42 m for the
    // walker.
    mover.wakeDistance = encounter.along - 68;

    const LevelResult result = DriveLevel(*this);
    EXPECT_TRUE(result.won && result.crashes == 0) << result.ToJson();
}

// GoogleTest needs these names unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(To, TestDriverTest, testing::ValuesIn(kEncounters),
                         [](const auto& encounter) { return encounter.param.name; });

}  // namespace
}  // namespace tarnhill
