// The test driver's runs show that these levels can be won. Here they are lost, as they should be,
// or played in ways that those runs leave out.

#include "content/city/RoadNetwork.h"
#include "content/levels/Course.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "game/level/GameData.h"
#include "game/level/GamePlayManager.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"
#include "playtest/driver/TestDriver.h"

namespace tarnhill {
namespace {

class ScenariosTest : public GameTest {
protected:
    void Start(int level) {
        Boot();
        StartLevel(*this, level);
    }

    /// Drives so far along the route, and lets go of the controls.
    void DriveTo(float metres) {
        TestDriver driver;
        ASSERT_TRUE(RunUntil(
            [&] {
                driver.Step();
                return driver.Progress() > metres;
            },
            200));
    }

    static bool IsLost() { return !GamePlayManager::gameManager || !GamePlayManager::gameManager->IsDriving(); }
};

TEST_F(ScenariosTest, TheRivalTakesTheSpaceFromADriverWhoDawdles) {
    Start(43);
    DriveTo(Course::current->guide.Length() - 30);
    RunFor(10);
    EXPECT_FALSE(IsLost());
    EXPECT_TRUE(RunUntil(IsLost, 30));
}

TEST_F(ScenariosTest, TheRelayClockSparesTheStartPagesAndThenRunsOut) {
    Start(45);
    GamePlayManager::gameManager->StartDriving();
    RunFor(100);
    DriveTo(5);
    RunFor(60);
    EXPECT_FALSE(IsLost());
    EXPECT_TRUE(WaitForScene("GameOver", 40));
    EXPECT_EQ(*GameData::reasonToLose, "Time Up");
}

TEST_F(ScenariosTest, AMachineHitsACarThatStandsInItsWay) {
    Start(59);
    DriveTo(Course::current->guide.stops.front().at - 1);
    EXPECT_TRUE(WaitForScene("GameOver", 15));
}

TEST_F(ScenariosTest, ADriverWhoHeadsForTheYardTooEarlyIsToldTheWayBack) {
    Start(2);
    DriveTo(12);
    VehicleControl& car = *PlayerCar();
    const Pose yard = City::Roads().PlaceNamed("Practice Yard").pose;
    car.myRigidbody->Halt();
    car.Owner().SetPose({yard.position + kUp * car.Owner().Position().y, yard.rotation});
    RunFor(1);

    ScriptedPlayer(*this).Expect("WRONG WAY!");
    const SceneObject& pointer = *Scenes::Find("ReversePointer");
    const SceneObject& rejoin = *Course::current->Owner().FindDescendant("Rejoin");
    EXPECT_TRUE(pointer.Find("Arrows")->ActiveInHierarchy());
    EXPECT_GT(Dot(Flat(pointer.Forward()), Normalized(Flat(rejoin.Position() - pointer.Position()))), 0.95f);
    // Back onto the road that leads to the first corner, not on to the yard at the end of the route.
    const RouteGuide& guide = Course::current->guide;
    EXPECT_LT(guide.Project(rejoin.Position()), guide.spots.front().at);
    EXPECT_LT(Distance(guide.PoseAt(guide.Project(rejoin.Position())).position, rejoin.Position()), 0.5f);
    // The pointer shows for five seconds at a time, and comes back for as long as the car stays away.
    for (float seconds : {3, 3, 3}) {
        RunFor(seconds);
        EXPECT_TRUE(pointer.Find("Arrows")->ActiveInHierarchy());
    }
}

TEST_F(ScenariosTest, TheBaysFitTheLentCarsOfAPlayerWhoOwnsABus) {
    Boot();
    StartLevel(*this, 44, "Wayfare_Metro");
    const LevelResult result = DriveLevel(*this);
    EXPECT_TRUE(result.won) << result.ToJson();
}

TEST_F(ScenariosTest, AnExtremeCourseOpensUpForTheLargerCarsThatDriveIt) {
    Boot();
    for (const auto& [level, car] :
         {std::pair{57, "Wayfare_Metro"}, {62, "Haulden_Medic"}, {69, "Haulden_Freighter"}}) {
        StartLevel(*this, level, car);
        const LevelResult result = DriveLevel(*this);
        EXPECT_TRUE(result.won && result.crashes == 0) << result.ToJson();
    }
}

TEST_F(ScenariosTest, WeakerDevicesGoWithoutTheHazeAndTheParkedCarsButNotTheFog) {
    struct Case {
        int megabytes, level;
        bool fog, parked;
    };
    Boot();
    for (const Case& device : {Case{1000, 5, false, false}, {1600, 5, true, true}, {1000, 38, true, false}}) {
        SCOPED_TRACE(device.megabytes);
        Device::Info().memoryMegabytes = device.megabytes;
        StartLevel(*this, device.level);
        EXPECT_EQ(RenderSettings::CurrentLighting().fog, device.fog);
        EXPECT_EQ(Scenes::Find("Parked Cars") != nullptr, device.parked);
    }
}

}  // namespace
}  // namespace tarnhill
