/*
 * Runs cars and pedestrians in the loaded city and checks where they stand, what they stop for and
 * when they go on. The fixture loads the scenes first; each test then adds its own actors through
 * LoadScene and advances time with RunFor or Step. A box posing as the player's car sets off
 * triggers and blocks the road. Progress is mostly measured by projecting a position onto a path,
 * which gives the distance travelled along it.
 */
#include "content/Content.h"
#include "content/cars/SimpleCar.h"
#include "content/rules/TrafficLights.h"
#include "content/traffic/CityTraffic.h"
#include "content/traffic/Vehicles.h"
#include "content/traffic/Walkers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/Layers.h"
#include "game/vehicle/traffic/Pedestrians.h"
#include "game/vehicle/traffic/TrafficVolumes.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

class Traffic : public EngineTest {
protected:
    Traffic() {
        RegisterContent();
        Scenes::Load("Roadsign_City");
        Scenes::Load("Rules", LoadMode::Additive);
        Step();
    }

    /// A box that the triggers take for the player's car.
    SceneObject& AddPlayer(Vec3 position, Vec3 size = {1.8f, 1.2f, 1.8f}) {
        const BuildScope scope;
        SceneObject& player = Scenes::Active().Add("Player", position);
        player.tag = Tags::kCar;
        player.layer = Layers::kPlayer;
        player.Add<BoxCollider>(size, kUp);
        AddKinematicBody(player);
        return player;
    }

    // Initialised before the constructor body runs, so Roads() has to work before this fixture has
    // loaded any scene.
    const City::Way& way = City::Roads().WayNamed("B4-C4");
};

// A point counts as on the road within half the road's width, or inside a junction's rectangle.
// `halfSize` is two-dimensional, so its y is the extent along world z: a junction at z 50 with
// halfSize.y 6 covers z 44 to 56.
bool IsOnRoad(Vec3 point) {
    const auto near = City::Roads().Locate(point);
    return near.offset < near.way->road->halfWidth ||
           std::ranges::any_of(City::Roads().junctions, [&](const auto& junction) {
               return std::abs(point.x - junction.position.x) <= junction.halfSize.x &&
                      std::abs(point.z - junction.position.z) <= junction.halfSize.y;
           });
}

TEST_F(Traffic, TenMinutesOfRushHourFlowWithoutCrashesOrRedLightsRun) {
    LoadScene([](Scene& scene) { BuildCityTraffic(scene, 1, {}); });
    const auto& cars = Scenes::FindComponent<TrafficSpawner>()->cars;
    // Holds the way each car was on at the last look, or null while it was in a junction.
    std::map<const SimpleTrafficCar*, const City::Way*> approaches;
    int junctionsPassed = 0;
    for (int minute = 0; minute < 10; ++minute) {
        // Reset every minute, so a jam late in the run cannot hide behind earlier flow.
        junctionsPassed = 0;
        for (int look = 0; look < 120; ++look) {
            RunFor(0.5f);
            for (const SimpleTrafficCar* car : cars) {
                if (!car->IsActiveAndEnabled()) continue;
                const SceneObject& object = car->Owner();
                const Pose middle{object.Position() + kUp, object.Rotation()};
                ASSERT_TRUE(IsOnRoad(object.Position()));
                // The one permitted hit is the car's own collider; a second means that two
                // vehicles overlap. Shrinking the box to 90% tolerates cars that nearly touch.
                ASSERT_EQ(Physics::OverlapBox(middle, car->size * 0.9f, MaskOf(Layers::kTraffic)).size(), 1u)
                    << middle.position.x << ", " << middle.position.z;
                const City::Way* on = car->IsInJunction() ? nullptr : City::Roads().Locate(object.Position()).way;
                // The located way can be the closed direction of a one-way street, where no car
                // should be approaching, so the open direction is taken instead.
                if (on && !on->IsOpen()) on = on->opposite;
                const City::Way* left = std::exchange(approaches[car], on);
                // Only the change from a way to a junction counts. Looks that give way, way,
                // junction, junction, way add one, at the third look. A car seen for the first
                // time has a null entry and adds nothing.
                if (on || !left) continue;
                ++junctionsPassed;
                ASSERT_TRUE(!SignalFor(*left) || SignalFor(*left)->Light() != SignalLight::RED) << left->Name();
            }
        }
        EXPECT_GT(junctionsPassed, 25) << "in minute " << minute;
    }
}

TEST_F(Traffic, AScriptedCarWaitsForThePlayerHoldsBehindItAndParksAtItsEnd) {
    const Polyline path = City::Roads().RouteThrough({"B4", "C4", "C5"}).path;
    Ref<AiCar> car;
    LoadScene(
        [&](Scene& scene) { car = AddScriptedCar(scene.Add("Scripted"), "Ambulance", path, 12, path.PoseAt(50)).car; });
    const auto progress = [&] { return path.Project(car->Owner().Position()); };
    RunFor(3);
    EXPECT_LT(progress(), 0.5f);

    // The player at 50 both sets the car off and blocks its path, so the car has to halt a few
    // units short.
    SceneObject& player = AddPlayer(path.PointAt(50));
    RunFor(15);
    EXPECT_NEAR(progress(), 44, 3);

    player.SetPosition(path.PointAt(50, 20));
    for (int second = 0; second < 30; ++second) {
        RunFor(1);
        // Projection hides sideways drift, so the distance from the path is checked separately.
        EXPECT_LT(Distance(car->Owner().Position(), path.PointAt(progress())), 1.3f);
    }
    EXPECT_NEAR(progress(), path.Length(), 1.5f);
    EXPECT_FALSE(car->Enabled());
}

TEST_F(Traffic, AStopVolumeHoldsACarUntilItIsSwitchedOff) {
    const Polyline& path = way.lanes[0].path;
    Ref<AiCar> car;
    Ref<SceneObject> stop;
    LoadScene([&](Scene& scene) {
        // The start trigger lies 30 to the side of the lane, so the player can set the car off
        // without blocking it.
        car = AddScriptedCar(scene.Add("Scripted"), "Saloon", path, 8, path.PoseAt(5, 30)).car;
        // The quarter turn lays the box's thin x side along the lane. It is 1 thick, so its near
        // face is at 29.5, and the car's middle must come to rest before that.
        stop = scene.Add("Stop", path.PointAt(30), path.PoseAt(30).rotation * Euler(0, -90, 0));
        AddTriggerBox(*stop, {1, 4, 4});
        stop->Add<SmartAICarFollowSigns>();
    });
    RunFor(2);
    AddPlayer(path.PointAt(5, 30));
    RunFor(12);
    EXPECT_NEAR(path.Project(car->Owner().Position()), 27.5f, 1);
    stop->SetActive(false);
    RunFor(5);
    EXPECT_GT(path.Project(car->Owner().Position()), 45);
}

TEST_F(Traffic, AScriptedCarStopsAtAStopSignAndAtARedLight) {
    for (City::Control control : {City::Control::Stop, City::Control::Signals}) {
        SCOPED_TRACE(static_cast<int>(control));
        const City::Way* approach = nullptr;
        for (const City::Road& road : City::Roads().roads) {
            for (const City::Way& candidate : road.ways) {
                const City::Way* next = candidate.After(City::Turn::Straight);
                // The first match wins. The way ahead must be open for the car to go on, and the
                // length leaves room between the start and the signal switch 25 before the line.
                if (!approach && candidate.control == control && candidate.Length() > 60 && next && next->IsOpen())
                    approach = &candidate;
            }
        }
        ASSERT_TRUE(approach);
        const Polyline path = City::Roads()
                                  .RouteThrough({approach->from->name, approach->to->name,
                                                 approach->After(City::Turn::Straight)->to->name})
                                  .path;
        const float line = path.Project(approach->StopLine().position);
        Ref<AiCar> car;
        LoadScene([&](Scene& scene) {
            car = AddScriptedCar(scene.Add("Scripted"), "Saloon", path, 10, path.PoseAt(10)).car;
        });
        RunFor(2);
        SceneObject& player = AddPlayer(path.PointAt(10));
        RunFor(0.5f);
        // The player is moved aside once the car has been triggered; left at 10, it would stand on
        // the car's path.
        player.SetPosition(path.PointAt(10, 20));
        const float halfLength = SimpleCar::Get("Saloon").size.z / 2;
        float stood = 0, nose = 0;
        for (int step = 0; step < 400 && nose < line + 10; ++step) {
            const float before = nose;
            RunFor(0.1f);
            nose = path.Project(car->Owner().Position()) + halfLength;
            // True only in the step in which the nose passes 25 before the line. Stopping the
            // traffic then makes the car meet a closed signal whatever the phase was.
            if (control == City::Control::Signals && before < line - 25 && nose >= line - 25)
                JunctionSignals::Of(*approach->to)->StopTrafficOn(*approach);
            // Adds up standing time only within the last 2 units before the line, so a halt
            // further back does not count.
            if (nose > line - 2 && nose < line && car->Owner().Require<Rigidbody>().Speed() < 0.1f) stood += 0.1f;
            if (control == City::Control::Signals && before < line && nose >= line) {
                EXPECT_TRUE(SignalFor(*approach)->InvitesTraffic());
            }
        }
        EXPECT_GT(stood, 1.2f);
        EXPECT_GT(nose, line + 10) << "it goes on";
    }
}

TEST_F(Traffic, APathCarStartsSlowlyAndReachesItsPace) {
    Ref<PathFollower> car;
    LoadScene([&](Scene& scene) { car = AddPathCar(scene.Add("Path"), "Van", way.lanes[0].path, 10); });
    // The two readings belong together: below 7 after one second rules out a jump to full pace,
    // and close to 10 after four shows that the pace is reached and held.
    RunFor(1);
    EXPECT_LT(car->Owner().Require<Rigidbody>().Speed(), 7);
    RunFor(3);
    EXPECT_NEAR(car->Owner().Require<Rigidbody>().Speed(), 10, 0.2f);
}

TEST_F(Traffic, ACarsWheelsTurnAsFarAsItRolls) {
    Ref<PathFollower> car;
    LoadScene([&](Scene& scene) { car = AddPathCar(scene.Add("Path"), "Van", way.lanes[0].path, 10); });
    const SceneObject& body = car->Owner();
    const SceneObject* wheel = body.Find("Wheel Model");
    ASSERT_TRUE(wheel);
    const float radius = SimpleCar::Get("Van").wheelRadius;
    Step();  // The wheels count from where the car first stood.
    for (int frame = 0; frame < 60; ++frame) {
        // The spoke is the wheel's up direction before the step. Comparing it with the same
        // direction afterwards gives the turn made in that step alone.
        const Vec3 position = body.Position(), spoke = wheel->LocalRotation() * kUp;
        Step();
        const float rolled = Dot(body.Position() - position, body.Forward());
        const Vec3 now = wheel->LocalRotation() * kUp;
        // Positive when the top of the wheel goes forward.
        const float turned = std::atan2(Dot(Cross(spoke, now), kRight), Dot(spoke, now));
        // Rolling without slip turns a wheel by distance over radius: 0.14 rolled on a radius of
        // 0.35 is 0.4 radians. atan2 cannot tell turns beyond half a revolution apart, so a single
        // step must stay below that.
        ASSERT_NEAR(turned, rolled / radius, 0.01f) << "frame " << frame;
    }
    // A car standing still would pass the loop with zeros on both sides, so it must really have
    // been moving.
    EXPECT_GT(car->Owner().Require<Rigidbody>().Speed(), 5);
}

TEST_F(Traffic, ACrossingPedestrianGoesOnceWhenTheCarComes) {
    // The opposite way is measured from its other end, so Length() - 40 lies level with 40 on this
    // one.
    const Vec3 from = way.RoadsidePose(40).position, to = way.opposite->RoadsidePose(way.Length() - 40).position;
    Ref<PedestrianRoadSign> pedestrian;
    LoadScene([&](Scene& scene) {
        SceneObject& trigger = scene.Add("Trigger", way.LanePose(10).position);
        AddTriggerBox(trigger, Vec3{4});
        pedestrian = AddCrossingPedestrian(scene.Add("Crossing"), FigureLook::Named("Pupil"), from, to, trigger);
    });
    RunFor(3);
    EXPECT_LT(Distance(pedestrian->Owner().Position(), from), 0.01f);
    AddPlayer(way.LanePose(10).position);
    // The player stays in the trigger the whole time, yet the pedestrian must end on the far side
    // and not walk back.
    RunFor(30);
    EXPECT_LT(Distance(pedestrian->Owner().Position(), to), 0.5f);
}

TEST_F(Traffic, ACarHoldsBackClearOfAKerbsideBayThatThePlayerBacksInto) {
    const City::Way& street = City::Roads().WayNamed("C4-B4");
    const City::Bay& bay = street.kerbBays[3];
    const float bayAt = street.centre.Project(bay.pose.position);
    LoadScene([&](Scene& scene) { BuildCityTraffic(scene, 0.04f, {}); });
    Scenes::FindComponent<TrafficSpawner>()->Owner().SetPosition(bay.pose.position);
    SimpleTrafficCar& car = *Scenes::FindComponent<TrafficSpawner>()->cars.front();
    const auto carAt = [&] { return street.centre.Project(car.Owner().Position()); };
    SceneObject& player = AddPlayer({}, {1.8f, 1.2f, 4.3f});

    // Passing the bay, then turned in with the rear towards it, as the car is on its way back.
    for (const float turnedIn : {0.f, 35.f, 60.f, 80.f}) {
        const Pose lane = street.LanePose(bayAt + 4);
        player.SetPose({lane.position, lane.rotation * Euler(0, -turnedIn, 0)});
        StandInTraffic(car, street.LanePose(6).position);
        car.SetEnabled(true);
        RunFor(12);
        // Compares the car's front with the near edge of the bay. With the bay at 40 and 6 long,
        // and a car 4 long, the car's middle must stay below 35.
        EXPECT_LT(carAt() + car.size.z / 2, bayAt - bay.size.y / 2) << "turned in by " << turnedIn;

        // With the player inside the bay the lane is clear, so the same car must now drive past.
        // The next round puts it back at 6.
        player.SetPose(bay.pose);
        RunFor(8);
        EXPECT_GT(carAt(), bayAt + 15) << "turned in by " << turnedIn;
    }
}

}  // namespace
}  // namespace tarnhill
