/*
 * Drives hazard lessons from start to end and checks the result along with the physical state of
 * the vehicles. Drive boots the game itself, so each test calls it once and looks at the car or
 * trailer afterwards.
 */
#include <algorithm>

#include "engine/core/Scenes.h"
#include "game/level/hazards/RoadHazards.h"
#include "game/vehicle/CarTrigger.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

class HazardLessonsTest : public GameTest {
protected:
    LevelResult Drive(int lesson, const DriveOptions& driving = {}) {
        Boot();
        StartLevel(*this, lesson);
        return DriveLevel(*this, driving);
    }
};

TEST_F(HazardLessonsTest, ATruckThatRushesTheSharpBendTipsOverAndLoses) {
    const Object listener;
    float leastUpright = 1;
    // Subscribed before the drive, when there is no car yet, hence the check. Up().y is 1 when
    // upright and 0 on its side; below 0.5 means a tilt of more than 60 degrees.
    afterFrame.Subscribe(&listener, [&] {
        if (PlayerCar()) leastUpright = std::min(leastUpright, PlayerCar()->Owner().Up().y);
    });
    EXPECT_FALSE(Drive(36, {.careless = true}).won);
    EXPECT_LT(leastUpright, 0.5f);
    EXPECT_TRUE(WaitForScene("GameOver", 5));
}

TEST_F(HazardLessonsTest, DrivingThroughPoliceTapeIsToldOff) {
    EXPECT_EQ(std::ranges::count(Drive(39, {.careless = true}).remarks, "THAT WAS POLICE TAPE! GET BACK OUT."), 1);
}

TEST_F(HazardLessonsTest, TheTrailerArrivesUprightBehindTheTowTruck) {
    ASSERT_TRUE(Drive(40).won);
    const SceneObject& trailer = Scenes::FindComponent<Tow_Trigger>()->Owner();
    // In the car's own frame, where negative z lies behind it.
    EXPECT_NEAR(PlayerCar()->Owner().InverseTransformPoint(trailer.Position()).z, -6.4f, 0.5f);
    EXPECT_GT(trailer.Up().y, 0.99f);
}

}  // namespace
}  // namespace tarnhill
