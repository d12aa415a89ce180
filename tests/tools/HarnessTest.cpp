/*
 * Runs the car and level test scenes as a tester would, and judges them by the lines they log. The
 * tests start a scene, let it run or hold its keys, and then count the good and bad lines. Some
 * first plant a fault, such as a bad car, a shifted spot or a disabled collider, to see that it is
 * reported. Faults planted in a level go in through the scene-loaded event, which has to be
 * subscribed to before the scene starts.
 */
#include "ToolTest.h"
#include "content/cars/CarTemplate.h"
#include "content/levels/LevelFile.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/parking/MainParker.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/effects/SceneryEffects.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

constexpr float kSecondsPerPass = 40;

const std::vector<_DynamicCarProperties>& Catalogue() { return CarDynamicData::carDynamicData->SortedDynamicCars; }

class HarnessTest : public ToolTest {
protected:
    // Holds T to set off the drops and runs until a line equal to the given one is logged. The
    // time allowed is a limit, not a wait: two passes give up after 80 simulated seconds.
    void DropCarsUntil(std::string_view line, std::size_t passes) {
        RunFor(1);
        player.HoldKey(Key::T);
        bool done = false;
        Object listener;
        Log::OnMessage().Subscribe(&listener, [&](LogLevel, const std::string& text) { done |= text == line; });
        EXPECT_TRUE(RunUntil([&] { return done; }, static_cast<float>(passes) * kSecondsPerPass));
    }
};

TEST_F(HarnessTest, EveryCarSurvivesItsDropInTheFirstLevels) {
    Start("CarFallTest", 1);
    // Level 3 is announced once levels 1 and 2 are through, hence two passes and two good lines
    // for each car.
    DropCarsUntil("Testing level 3", 2);
    EXPECT_EQ(Complaints(), "");
    for (const auto& car : Catalogue()) EXPECT_EQ(Lines("Okay! : </color> " + car._CarName).size(), 2) << car._CarName;
}

/// Too slow for every run; docs/tools.md says how to run it.
TEST_F(HarnessTest, DISABLED_EveryCarSurvivesItsDropInEveryLevel) {
    const std::size_t levels = LevelFile::Numbers().size();
    Start("CarFallTest", 1);
    DropCarsUntil("The last level has been tested", levels);
    EXPECT_EQ(Complaints(), "");
    EXPECT_EQ(Lines("Okay!").size(), levels * Catalogue().size());
}

TEST_F(HarnessTest, ABadCarIsReportedOnceWhereverItStandsInTheList) {
    Start("CarFallTest", 1);
    // The first, the sixth and the last car, so that both ends of the list are covered.
    const std::vector<_DynamicCarProperties> bad{Catalogue().front(), Catalogue()[5], Catalogue().back()};
    for (const auto& car : bad) {
        const std::string folder = car._IsAssetBundle ? "TestAssetBundleCars/" : "CarsPrefab/";
        Resources::RegisterTemplate(folder + car._CarName, [](SceneObject& root) {
            CarTemplate(QelGameConstants::DefaultCar).build(root);
            // The default car takes the bad car's name but starts off upwards, which the drop test
            // has to report.
            root.Require<Rigidbody>().velocity = kUp * 12.f;
        });
    }
    DropCarsUntil("Testing level 2", 1);
    for (const auto& car : bad) {
        EXPECT_EQ(Lines("<color=red>--- car has problem : </color> " + car._CarName).size(), 1) << car._CarName;
    }
    EXPECT_EQ(Lines("Okay!").size(), Catalogue().size() - bad.size());
}

TEST_F(HarnessTest, EverySpotOfEveryLevelHasASoundHeight) {
    std::size_t spots = 0;
    Scenes::OnLoaded().Subscribe(&subscriptions, [&spots](Scene& scene, LoadMode) {
        // Counted as the levels load, since Level() then gives the spots of the level just loaded.
        if (scene.Name().starts_with("Level_")) spots += Level().allParkings.size();
    });
    Start("CarLevelTestAuto", 1);
    // One round more than there are levels, so that the last one has time to finish; a round is
    // 306 frames.
    for (std::size_t played = 0; played <= LevelFile::Numbers().size(); ++played) RunFor(10.2f);

    EXPECT_TRUE(HasLogged("The last level has been tested"));
    EXPECT_EQ(Lines("Testing level").size(), LevelFile::Numbers().size());
    EXPECT_EQ(Complaints(), "");
    // Two green lines are expected for each spot.
    EXPECT_EQ(Lines("<color=green>").size(), 2 * spots);
    EXPECT_GE(Lines("Parking Collider is placed").size(), LevelFile::Numbers().size() - 1);
}

TEST_F(HarnessTest, BadSpotsAreReported) {
    std::string bay;
    Scenes::OnLoaded().Subscribe(&subscriptions, [&bay](Scene& scene, LoadMode) {
        if (scene.Name() != "Level_2") return;
        const auto lift = [](SceneObject& object, float metres) {
            object.SetPosition(object.Position() + kUp * metres);
        };
        // Three different faults: the first spot sinks, the second rises, and in the last spot
        // only the TowardsCam child is raised.
        const auto& spots = Level().allParkings;
        lift(spots[0]->Owner(), -1.5f);
        lift(spots[1]->Owner(), 1);
        lift(spots.back()->Owner().GetInChildren<TowardsCam>(Search::All)->Owner(), 0.4f);
        // The log numbers spots from 0, so with five spots the last is "4 parking".
        bay = std::to_string(spots.size() - 1);
    });
    Start("CarLevelTestAuto", 2);
    WaitForScene("GameOver");
    // The whole list is compared, so a further red line or another order fails the test as well.
    EXPECT_EQ(
        Lines("<color=red>"),
        (std::vector<std::string>{
            "2: <color=red>---AutoLevel Checkpoint Collider is not placed high enough : </color>0 checkpoint",
            "2: <color=red>---AutoLevel Checkpoint Collider is smaller than distance from ground : </color>1 "
            "checkpoint",
            "2: <color=red>---AutoLevel Parking Collider is not placed high enough : </color>" + bay + " parking"}));
}

TEST_F(HarnessTest, TheKeysMeasureSpotsAndTellAClearedCheckpointFromADeadOne) {
    Start("CarLevelTest", 2);
    GetIntoCar(player);
    // Stops the test here if the level is too small, as spot 1 is indexed below.
    ASSERT_GT(Level().allParkings.size(), 3);
    player.HoldKey(Key::L);
    EXPECT_EQ(Lines("<color=green>--- Collider").size(), 2);

    player.HoldKey(Key::Digit0);
    player.HoldKey(Key::Digit1);
    RunFor(1.5f);
    EXPECT_TRUE(HasLogged("<color=green>--- checkpoint is okay! : </color>0"));
    EXPECT_EQ(Complaints(), "");

    // The same key has to give the opposite verdict once the checkpoint's collider is off.
    Level().allParkings[1]->Owner().GetInChildren<BoxCollider>()->SetEnabled(false);
    player.HoldKey(Key::Digit1);
    RunFor(1.5f);
    EXPECT_TRUE(HasLogged("<color=red>--- Something wrong with checkpoint : </color>1"));
    EXPECT_FALSE(Level().myCarRigidbody->isKinematic);
}

}  // namespace
}  // namespace tarnhill
