/*
 * Drives lessons carelessly and checks that breaking the rule has the consequence that the lesson
 * is meant to show. The table pairs lesson numbers with penalty banners, and one parameterised
 * test boots the game, starts the lesson, drives it and searches the result for its banner. Lesson
 * 8 has a test of its own, because it is judged by the caption on the screen after the loss.
 */
#include "playtest/GameTest.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

struct Lesson {
    int number;
    const char* penalty;  ///< The banner of the rule that it teaches.
};

// Lessons may share a banner, as 3 and 7 do, but each number may stand here only once, because it
// becomes the name of the test and GoogleTest requires those names to be unique.
constexpr Lesson kLessons[] = {
    {1, "PLEASE PUT ON YOUR SEATBELTS!!"},
    {2, "USE CORRECT BLINKERS AT CROSS ROADS!"},
    {3, "OOPS! YOU MISSED A ROAD SIGN!"},
    {4, "YOU RAN A RED LIGHT!"},
    {5, "SPEED LIMIT EXCEEDED!"},
    {7, "OOPS! YOU MISSED A ROAD SIGN!"},
    {9, "YOU'RE ON THE WRONG SIDE OF THE ROAD!"},
    {10, "SPEED LIMIT NOT FOLLOWED!"},
    {11, "U-TURN NOT ALLOWED HERE!"},
    {12, "MAINTAIN DISTANCE FROM THE BIKE!"},
    {13, "NO PARKING!"},
    {15, "STOP WHILE THE RED LIGHTS FLASH!"},
    {16, "TURN ONLY LANE NOT FOLLOWED!"},
    {17, "OVERTAKING NOT ALLOWED ON THIS ROAD!"},
    {18, "SCHOOL BUS STOP RULE NOT FOLLOWED!"},
    {19, "CAUGHT BY A SPEED CAMERA!"},
    {20, "NIGHT SPEED LIMIT EXCEEDED!"},
    {21, "TOO FAST FOR THE TOLL BOOTH!"},
    {22, "WALKING PACE IN THE CAR PARK!"},
    {23, "KEEP RIGHT NOT FOLLOWED!"},
    {24, "STAY WITHIN THE SPEED BAND!"},
    {25, "MAINTAIN HOVL"},
    {26, "EMERGENCY SIGNAL!"},
    {27, "DON'T BLOCK THE BOX!"},
    {28, "CENTER LANE ONLY!"},
    {29, "THE FLAGGER SAID STOP!"},
    {30, "TOO FAST FOR A FLOODED ROAD!"},
    {31, "SIGNAL NOT FOLLOWED!"},
    {32, "TOO FAST ON THE BRIDGE!"},
    {33, "MAINTAIN DISTANCE FROM THE TRUCK!"},
    {34, "LOADING ZONE!"},
    {35, "TOO FAST FOR THE SCALE!"},
    {37, "WAIT FOR YOUR PASSENGERS!"},
    {38, "TOO FAST BELOW THE CLIFF!"},
    {40, "TOO FAST WITH A TRAILER!"},
    {48, "STOP WHILE THE RED LIGHTS FLASH!"},
};

class CarelessDrivingTest : public GameTest, public testing::WithParamInterface<Lesson> {};

TEST_P(CarelessDrivingTest, MeetsTheRuleThatTheLessonTeaches) {
    Boot();
    StartLevel(*this, GetParam().number);
    const LevelResult result = DriveLevel(*this, {.careless = true});
    // Exactly once: a penalty that never comes fails, and so does one that is given repeatedly for
    // the same lesson. Other reasons may stand beside it.
    EXPECT_EQ(std::ranges::count(result.reasons, GetParam().penalty), 1) << result.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Lessons, CarelessDrivingTest, testing::ValuesIn(kLessons),
                         [](const auto& lesson) { return std::to_string(lesson.param.number); });

TEST_F(GameTest, RunningDownAPedestrianEndsTheLessonWithItsOwnCaption) {
    Boot();
    StartLevel(*this, 8);
    EXPECT_FALSE(DriveLevel(*this, {.careless = true}).won);
    ScriptedPlayer player(*this);
    // The caption is looked for only once the GameOver scene is there, since the drive itself ends
    // in the lesson's own scene.
    player.WaitFor("GameOver");
    player.Expect("pedestrian");
}

}  // namespace
}  // namespace tarnhill
