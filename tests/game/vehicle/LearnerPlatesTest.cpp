/*
 * Plays lessons with a car, a bus and a lent van and checks that each wears learner plates where
 * the chase camera shows them. The chosen car is stored before Play, which loads the level, and
 * the car driven is confirmed before its plates are looked up.
 */
#include "engine/render/Camera.h"
#include "game/level/LevelTest.h"
#include "game/state/Chapters.h"
#include "game/vehicle/Cars.h"

namespace tarnhill {
namespace {

class LearnerPlatesTest : public LevelTest {};

TEST_F(LearnerPlatesTest, TheCarOfALessonWearsThemWhicheverItIsAndTheChaseCameraSeesThem) {
    // A car from the garage, a bus from the garage, and a van that the lesson lends in place of the one chosen.
    const std::tuple<const char*, int, const char*> cases[] = {{"Fenwick_Pip", 3, "Fenwick_Pip"},
                                                               {"Wayfare_Metro", 2, "Wayfare_Metro"},
                                                               {"Vantora_GT", 34, "Haulden_Courier"}};
    for (const auto& [chosen, lesson, driven] : cases) {
        SCOPED_TRACE(driven);
        QelGameConstants::CurrentCar = chosen;
        Play(lesson);
        ASSERT_EQ(Car().Owner().Require<Cars>().carName, driven);
        const SceneObject* tail = Car().Owner().Find("Body/LearnerPlates/Tail");
        ASSERT_TRUE(tail && tail->ActiveInHierarchy());
        // Viewport coordinates run from 0 to 1 across the picture, and a positive z lies ahead of
        // the camera. The plate must be near the middle and in the lower half.
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(tail->Position());
        EXPECT_TRUE(seen.z > 0 && seen.x > 0.3f && seen.x < 0.7f && seen.y > 0 && seen.y < 0.5f)
            << seen.x << ", " << seen.y;
    }

    QelGameConstants::CurrentCar = "Fenwick_Pip";
    // The same car wore plates in the first case, so their absence here comes from the chapter,
    // not the car.
    Play(LevelNumbersOf(GameMode::Extreme).Min);
    EXPECT_EQ(Car().Owner().Find("Body/LearnerPlates"), nullptr);
}

}  // namespace
}  // namespace tarnhill
