/*
 * Checks the level files and the route planner against each other and against the tables and texts
 * that go with them. The fixture tests run over the numbers from `LevelFile::Numbers()`, laying
 * out courses or searching the raw file. The planner tests need no level: they parse small routes
 * written inline and look at the guide or the error that `PlanRoute` gives back.
 */
#include <gtest/gtest.h>

#include "content/levels/CourseTest.h"
#include "content/levels/Features.h"
#include "content/levels/RoutePlanner.h"
#include "engine/core/Strings.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill {
namespace {

class LevelFilesTest : public CourseTest {};

// Radius is distance over turn in radians: 1.5 m that turn by 0.5 rad give 3 m, the bound the
// level test sets. The floor of 0.0001 keeps a straight from dividing by zero. A path of 4.5 m or
// less has no samples and gives infinity.
float TightestRadius(const Polyline& path) {
    constexpr float kStep = 1.5f;
    float tightest = kInfinity;
    for (float along = kStep; along < path.Length() - 2 * kStep; along += 0.5f) {
        const float turn = Angle(Flat(path.DirectionAt(along)), Flat(path.DirectionAt(along + kStep))) * kDegToRad;
        tightest = std::min(tightest, kStep / std::max(turn, 0.0001f));
    }
    return tightest;
}

TEST_F(LevelFilesTest, EveryLevelCanBeDrivenAndAgreesWithItsTable) {
    ASSERT_FALSE(LevelFile::Numbers().empty());
    for (int number : LevelFile::Numbers()) {
        SCOPED_TRACE("level " + std::to_string(number));
        const Course& course = LayOut(LevelFile::Read(number));
        // Open-world levels are still laid out, but have no row to compare and skip the route
        // checks as well.
        if (course.file.Mode() == GameMode::Open_World) continue;

        const bool isLesson = course.file.Mode() == GameMode::Tarnhill;
        const AssetField table = Assets::ReadJson(isLesson ? "tables/lessons.json" : "tables/extreme.json");
        EXPECT_EQ(table[std::to_string(course.file.Place())]["Rules"].Int(), course.countedRules);
        for (const RouteStretch& stretch : course.guide.stretches) {
            EXPECT_GT(TightestRadius(stretch.path), 3) << "in the stretch from " << stretch.start << " m";
        }
        EXPECT_NE(course.guide.spots.back().plan.kind, SpotKind::Checkpoint);
    }
}

TEST_F(LevelFilesTest, EveryTextKeyHasAnEnglishText) {
    for (int number : LevelFile::Numbers()) {
        // Cutting the dumped JSON at its quotes leaves each plain string as a piece of its own,
        // however deep it is nested.
        for (const std::string& piece : Split(LevelFile::Read(number).source.Raw().Dump(), '"')) {
            EXPECT_TRUE(!piece.starts_with("Level.") || Vantrel::GlobalLocalisation::Exists(piece)) << piece;
        }
    }
}

TEST(RoutePlannerTest, BacksIntoABayAfterPassingIt) {
    const RouteGuide guide = PlanRoute(AssetField::Parse(R"({"start": {"point": [0, 0]},
        "route": [{"park": {"point": [8, 20], "heading": 90}, "style": "reverse"}]})",
                                                         "test.json"));
    ASSERT_EQ(guide.stretches.size(), 2u);
    EXPECT_GT(guide.stretches[0].path.Points().back().z, 26);
    EXPECT_TRUE(guide.stretches[1].reversing);
    EXPECT_LT(Distance(guide.PoseAt(guide.Length()).position, Vec3{8, 0, 20}), 0.01f);
    // The file asks for 90, and backing in turns the planned heading by 180.
    EXPECT_NEAR(guide.spots.back().plan.heading, 270, 0.1f);
}

TEST(RoutePlannerTest, NamesTheStepThatCannotBeDriven) {
    // Each text is spliced into the route array, so one case can hold two steps.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"to": {"way": "A4-B4", "at": 5}})", "behind"},
        {R"({"to": {"way": "B4-C4", "at": 5}})", "not on B4-C4"},
        {R"({"drive": ["A4"]}, {"to": {"way": "B4-A4"}})", "turn round"},
        {R"({"drive": ["C4"]})", "where on its last road"},
        {R"({"park": {"way": "A4-B4", "bay": 99}})", "bay"},
        {R"({"to": {"point": [-600, 0], "heading": 90}})", "one turn"},
    };
    for (const auto& [steps, complaint] : cases) {
        try {
            PlanRoute(
                AssetField::Parse(R"({"start": {"way": "A4-B4", "at": 30}, "route": [)" + steps + "]}", "test.json"));
            ADD_FAILURE() << steps;
        } catch (const AssetError& error) {
            EXPECT_TRUE(Contains(error.what(), "route") && Contains(error.what(), complaint)) << error.what();
        }
    }
}

}  // namespace
}  // namespace tarnhill
