#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

struct Lesson {
    int number;
    const char* penalty;  ///< The banner of the rule that it teaches.
};

constexpr Lesson kLessons[] = {
    {1, "PLEASE PUT ON YOUR SEATBELTS!!"}, {2, "USE CORRECT BLINKERS AT CROSS ROADS!"},
    {3, "OOPS! YOU MISSED A ROAD SIGN!"},  {4, "YOU RAN A RED LIGHT!"},
    {5, "SPEED LIMIT EXCEEDED!"},
};

class CarelessDrivingTest : public GameTest, public testing::WithParamInterface<Lesson> {};

TEST_P(CarelessDrivingTest, MeetsTheRuleThatTheLessonTeaches) {
    Boot();
    StartLevel(*this, GetParam().number);
    const LevelResult result = DriveLevel(*this, {.careless = true});
    EXPECT_EQ(std::ranges::count(result.reasons, GetParam().penalty), 1) << result.ToJson();
}

INSTANTIATE_TEST_SUITE_P(Lessons, CarelessDrivingTest, testing::ValuesIn(kLessons),
                         [](const auto& lesson) { return std::to_string(lesson.param.number); });

}  // namespace
}  // namespace tarnhill
