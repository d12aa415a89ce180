/*
 * Checks the development aids: the level loader, the cheat buttons, the interim overlay and the
 * crate that the mouse drags. The tests act through the scripted player and raw input, then look
 * at the game's state. The last test uses the plain GameTest fixture instead, and checks that the
 * aids can't be reached there.
 */
#include "ToolTest.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Platform.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "playtest/ScreenSetups.h"
#include "playtest/driver/LevelRun.h"
#include "tools/Nl_DragObject.h"

namespace tarnhill {
namespace {

using TestAidsTest = ToolTest;

/// `point` runs from (0, 0) at the bottom left of the screen to (1, 1).
void UseRightButton(Vec2 point, bool held) {
    // The point is a share of the screen, so the drags don't depend on its size: (0.5, 0.8) on
    // 1000 by 500 pixels is (500, 400).
    InputFeed::MoveMouse(point * Screen::Size());
    InputFeed::SetMouseButton(1, held, point * Screen::Size());
}

TEST_F(TestAidsTest, TheLoaderOpensALockedLevelOfAnotherChapter) {
    Start("LevelTestLoader", 71);
    EXPECT_EQ(SelectedLevelNumber(), 71);
    EXPECT_TRUE(Level().isFreeMode());
}

TEST_F(TestAidsTest, TheCheatsGiveCoinsAnywhereAndWinOnlyInALevel) {
    player.Open("TestAids");
    const int coins = ScoreManager::GetCoinBalance();
    for (const char* button : {"GiveCoins", "GiveCoins", "Win"}) player.Tap(button);
    // Two taps at 100000 coins each; the tap on Win outside a level must add nothing.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 200000);
    EXPECT_TRUE(HasLogged("ideal time:0.5"));

    Start("LevelTestLoader", 4);
    GetIntoCar(player);
    player.Tap("Win");
    EXPECT_TRUE(WaitForScene("InterimScreen"));
}

TEST_F(TestAidsTest, TheInterimOverlayShowsOnRequestAndReloadsItsScene) {
    QelGameConstants::CarUnlockPopUpNumber = 4;
    player.Open("InterimTester");
    player.Tap("ShowInfo");
    player.Expect("Garage Car No: ");
    const Ref<Scene> before = Scenes::Active();
    player.Tap("Reload");
    // The reference turns false when its scene is destroyed, which shows that the scene was really
    // reloaded and not just left in place.
    EXPECT_FALSE(before);
    EXPECT_TRUE(Scenes::IsLoaded("InterimTester"));
}

TEST_F(TestAidsTest, ACrateIsCarriedAndTurnedOnlyWithAltAndThenDropped) {
    player.Open("TestAids");
    RunFor(1);
    const SceneObject& crate = Scenes::FindComponent<Nl_DragObject>()->Owner();
    const auto lift = [this] {
        UseRightButton({0.5f, 0.5f}, true);
        // Gives the engine frames in which to see the press before the mouse moves.
        Step(2);
        UseRightButton({0.5f, 0.8f}, true);
        player.HoldKey(Key::Right, 0.5f);
    };
    lift();
    EXPECT_LT(crate.Position().y, 0.6f);
    // Lets go between the tries, so that the next press starts a new drag.
    UseRightButton({0.5f, 0.8f}, false);

    InputFeed::SetKey(Key::LeftAlt, true);
    Step(2);
    lift();
    EXPECT_GT(crate.Position().y, 2);
    // Half a second of the Right key has to turn the crate by 40 to 60 degrees.
    EXPECT_NEAR(crate.EulerAngles().y, 50, 10);
    UseRightButton({0.5f, 0.8f}, false);
    RunFor(2);
    EXPECT_LT(crate.Position().y, 0.6f);
}

using WithoutDevelopmentModeTest = GameTest;

TEST_F(WithoutDevelopmentModeTest, NoTestSceneCheatOrShortcutCanBeReached) {
    Boot();
    for (const char* scene :
         {"LevelTestLoader", "CarFallTest", "CarLevelTest", "CarLevelTestAuto", "InterimTester", "TestAids",
          "ChapterSelect", "OlderGameOver", "Level_1_1", "CityGates", "ProvingGround"}) {
        EXPECT_FALSE(Scenes::Exists(scene)) << scene;
    }
    ScriptedPlayer player(*this);
    StartLevel(*this, 1);
    GetIntoCar(player);
    EXPECT_FALSE(Scenes::Find("Cheats"));
    player.HoldKey(Key::LeftShift, 0.2f);
    EXPECT_TRUE(GamePlayManager::gameManager->IsDriving());
}

}  // namespace
}  // namespace tarnhill
