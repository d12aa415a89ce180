/*
 * Plays free drive with a scripted driver until two stars have been collected, checks the coins
 * they paid, then boots the game again and reads back the star count and the distance. The guide
 * in `Course::current` has to be filled after the level starts and before the driver takes its
 * first step.
 */
#include "content/levels/Course.h"
#include "content/levels/RoutePlanner.h"
#include "framework/core/GameManager.h"
#include "game/level/GamePlayManager.h"
#include "game/level/pickups/Stars.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"
#include "playtest/driver/TestDriver.h"

namespace tarnhill {
namespace {

using FreeDrive = GameTest;

float StoredDistance() {
    return Vantrel::GameManager::Instance()->Player()->GetCounter("DistanceDriven")->FloatAmount();
}

TEST_F(FreeDrive, StarsAppearAheadAndPayAndTheDistanceIsStored) {
    Boot();
    StartLevel(*this, LevelFile::kFreeDrive);
    // Free drive has no route, so the driver is told of one: straight along the street that it starts in.
    const AssetField outing = AssetField::Parse(R"({"start": {"way": "B4-C4", "at": 14},
        "route": [{"drive": ["D4", "E4", "F4", "G4", "H4"]}, {"to": {"way": "G4-H4", "at": 40}}]})",
                                                "outing");
    Course::current->guide = PlanRoute(outing);
    Course::current->guide.speeds.push_back({0, kInfinity, 25});

    TestDriver driver;
    const int coinsBefore = ScoreManager::GetCoinBalance();
    // The condition itself moves the drive on: `driver.Step()` runs each time it is tested, and
    // the limit of three stars at once is checked just as often.
    ASSERT_TRUE(RunUntil(
        [&] {
            driver.Step();
            EXPECT_LE(Scenes::FindComponents<StarObj>().size(), 3u);
            return GamePlayManager::gameManager->starCollectedInFreeDrive == 2;
        },
        120))
        << driver.Status();
    const int earned = GamePlayManager::gameManager->totalFreeDriveCoinsEarned;
    // Two stars at 5 to 74 coins each give 10 to 148.
    EXPECT_TRUE(earned >= 2 * 5 && earned <= 2 * 74) << earned;
    EXPECT_GE(ScoreManager::GetCoinBalance(), coinsBefore + earned);

    Boot();
    EXPECT_EQ(*GameConstants::collectedStars, 2);
    EXPECT_GT(StoredDistance(), 0.01f);
}

}  // namespace
}  // namespace tarnhill
