/*
 * Covers the older level-end, chapter and level-list screens together with city streaming, most of
 * it by opening a scene directly instead of walking there through menus. Open loads a scene and
 * returns a component from it, whose public fields are then compared with the expected state.
 * State that normally comes from a finished level, such as the win flag, the stars or the old
 * balance, is written into the globals before the scene opens, because the screen starts from it.
 * ChapterConfig is checked as plain data, without a running game.
 */
#include "content/levels/Course.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "game/level/GameData.h"
#include "game/level/GamePlayManager.h"
#include "game/level/streaming/CityStreaming.h"
#include "game/menus/older/ChapterConfig.h"
#include "game/menus/older/ChapterSelect.h"
#include "game/menus/older/GameOverHandler.h"
#include "game/menus/older/LevelButtons.h"
#include "game/menus/older/LevelSelect.h"
#include "game/menus/older/ListWidgets.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

class OlderScreensTest : public GameTest {
protected:
    OlderScreensTest() {
        // Has to be set before Boot, which starts the engine with these options.
        options.engine.development = true;
        Boot();
        Log::SetPrintLevel(LogLevel::Warning);
        // Records that the location question has been asked before. The prompt then depends on
        // whether the device advises explaining it again.
        Stored::Write("LocationPermissionAsked", 1);
    }

    /// Loads the scene afresh and gives its first `T`.
    template <class T>
    T& Open(const char* scene) {
        // Loading replaces the current scene, so a reference from an earlier Open must not be used
        // afterwards. The three frames let the new scene start, and it must contain a T because
        // the result is dereferenced.
        Scenes::Load(scene);
        Step(3);
        return *Scenes::FindComponent<T>();
    }

    // Counts scenes by name, since IsLoaded cannot tell one copy from two.
    static long CountLoaded(std::string_view name) { return std::ranges::count(Scenes::Loaded(), name, &Scene::Name); }

    ScriptedPlayer player{*this};
};

// The level-end screen --------------------------------------------------------------------------------------------

TEST_F(OlderScreensTest, AWinShowsItsStarsAndCountsTheBalanceUp) {
    // The update adds its argument, so adding the difference sets the balance to exactly 1000.
    ScoreManager::UpdateCoinBalance(1000 - ScoreManager::GetCoinBalance());
    GamePlayManager::oldCoinsBalance = 400;
    Qel::Level_win_lose = true;
    Qel::currentStarCount = 2;
    auto& screen = Open<GameOverHandler>("OlderGameOver");
    EXPECT_EQ(screen.LevelStatusText->text, "YOU CAN DO BETTER!");
    EXPECT_EQ(screen.star[1]->Require<Image>().sprite, screen.StarON);
    EXPECT_EQ(screen.star[2]->Require<Image>().sprite, screen.StarOff);

    // Pressed straight after opening, the button must do nothing yet, so the screen still exists
    // after the wait.
    screen.Garage();
    RunFor(1.5f);
    ASSERT_TRUE(GameOverHandler::inst) << "the garage button worked in the first second";
    // The count runs from 400 to 1000 and is about halfway at this moment: 400 + 300 = 700.
    EXPECT_NEAR(std::stoi(screen.coinBalance->text), 700, 25);
    RunFor(2);
    EXPECT_EQ(screen.coinBalance->text, "1000");
}

TEST_F(OlderScreensTest, EnoughLossesOpenTheNextButtonButCompleteNothing) {
    // Each opening after a loss counts one more loss. The first leaves Next closed, and the second
    // reaches the 2 required and opens it.
    Qel::DynamicRetryCount = 2;
    Qel::LostLevelCount = 0;
    Qel::Level_win_lose = false;
    EXPECT_FALSE(Open<GameOverHandler>("OlderGameOver").nextButton->Require<Button>().interactable);
    player.Expect("LEVEL FAILED!");
    Qel::gameOverByTrains = true;
    EXPECT_TRUE(Open<GameOverHandler>("OlderGameOver").nextButton->Require<Button>().interactable);
    player.Expect("YOU MET WITH AN ACCIDENT.");
    // Next leads to level 2 even so, but the level itself stays locked because nothing was won.
    EXPECT_FALSE(Vantrel::GameManager::Instance()->Levels().GetItem(2)->IsUnlocked());
    player.Tap("NextLevel");
    EXPECT_TRUE(WaitForScene("Level_2"));
}

TEST_F(OlderScreensTest, TheHomeMenuGivesTheSharedNamesBackToTheCurrentScreens) {
    // Both generations use the scene name GameOver. Opening the older chapter screen binds it to
    // the older level-end screen, and the home menu binds it back.
    player.Open("ChapterSelect");
    player.Open("GameOver");
    EXPECT_TRUE(GameOverHandler::inst);
    OpenHomeMenu(player);
    player.Open("GameOver");
    EXPECT_FALSE(GameOverHandler::inst);
}

TEST_F(OlderScreensTest, TheLevelEndScreenPlacesTheRateButtonOnlyAfterAWin) {
    for (const bool won : {true, false}) {
        GameData::levelWon = won;
        Scenes::Load("LevelEnd");
        Step(3);
        SceneObject* rate = Scenes::Find("Rate");
        ASSERT_EQ(rate != nullptr, won);
        // After a loss the button does not exist, so there is no placement to check.
        if (!won) continue;
        const RectTransform& place = RectTransform::Of(*rate);
        EXPECT_EQ(place.anchoredPosition, (Vec2{-330, 143.3f}));
        EXPECT_EQ(place.sizeDelta, (Vec2{278.41f, 110}));
        player.Tap("Rate");
        EXPECT_EQ(Device::Info().openedLinks.size(), 1);
    }
}

// The chapter screen ----------------------------------------------------------------------------------------------

TEST_F(OlderScreensTest, TheMoreGamesButtonOpensTheHomeMenusOwnPage) {
    player.Open("ChapterSelect");
    player.Tap("MoreGames");
    EXPECT_TRUE(WaitForScene("Menu"));
    // The button goes through the home menu, and this stored state tells the menu which section to
    // open once it has loaded.
    EXPECT_EQ(*Qel::MainMenuState, MENUSTATE::MoreGames_Menu);
    EXPECT_TRUE(RunUntil([] { return Scenes::IsLoaded("MoreGames_Menu"); }, 3));
}

TEST_F(OlderScreensTest, TheUpdatePromptComesThreeTimesAndTheLocationPromptOnlyWhenAdvised) {
    Qel::LatestAppVersion = Qel::ApplicationVersion() + 1;
    for (int visit = 1; visit <= 4; ++visit) {
        // The advice begins with the second visit. The location prompt appears then and not again,
        // though the advice continues, while the update prompt comes on the first three visits.
        Device::Info().advisesPermissionRationale = visit >= 2;
        const auto& screen = Open<ChapterSelect>("ChapterSelect");
        EXPECT_EQ(screen.updateGamePopup->ActiveSelf(), visit <= 3) << visit;
        EXPECT_EQ(screen.permissionPopup->ActiveSelf(), visit == 2) << visit;
    }
}

TEST_F(OlderScreensTest, ATileWithoutItsPictureIsSkippedAndNoneIsReadWithoutTheLast) {
    const auto fileOf = [](int slot) { return PromotionCache::AlsoPlaySlot(slot).file; };
    // The pictures arrive in the background, so the test waits for the sixth and last file before
    // removing any.
    ASSERT_TRUE(RunUntil([&] { return Files::Exists(fileOf(6)); }));
    const auto cachedTiles = [this] {
        std::string marks;
        for (const RawImage* tile : Open<ChapterSelect>("ChapterSelect").alsoPlayImg) {
            // A tile that still shows the logo is marked "-" and one with its own picture "x".
            marks += tile->texture == Sprite::Load("theme/logo").texture ? '-' : 'x';
        }
        return marks;
    };
    std::remove(fileOf(2).c_str());
    // A missing second file costs its own tile alone. A missing sixth file leaves all tiles on the
    // logo, because the last file stands for a complete set.
    EXPECT_EQ(cachedTiles(), "x-xxxx");
    std::remove(fileOf(6).c_str());
    EXPECT_EQ(cachedTiles(), "------");
}

TEST_F(OlderScreensTest, TheGarageWaitsForTheWholeCatalogueUnlessCancelled) {
    auto& screen = Open<ChapterSelect>("ChapterSelect");
    RunFor(2);
    // A reference to the live list, so that resizing it below changes what the screen sees. The
    // copy beside it restores the full catalogue.
    auto& cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    const auto all = cars;
    for (bool cancel : {true, false}) {
        // With the catalogue cut to 34 cars the garage has to wait behind its popup. Restoring the
        // list opens it, unless Cancel was tapped in the meantime.
        cars.resize(34);
        screen.Garage();
        RunFor(3);
        ASSERT_TRUE(screen.GarageLoadingPopup->ActiveSelf());
        if (cancel) player.Tap("Cancel");
        cars = all;
        ASSERT_EQ(WaitForScene("Garage", 3), !cancel);
    }
}

TEST(ChapterConfigTest, AnswersByLevelNumber) {
    ChapterConfig chapter;
    chapter.name = "Town";
    chapter._environmentScenes = {"day", "night"};
    chapter._City1Scenes = {"Town_Level_1"};
    // One scene goes into both lists, which makes level 2 a night level and an ITS level at once.
    // Level 12 is in no list and still gets the night city, but it is not ITS.
    chapter._City2Scenes = chapter._ITSLevels = {"Town_level_2"};
    for (auto [level, city] : {std::pair{2, "night"}, {12, "night"}, {1, "day"}}) {
        EXPECT_EQ(chapter.GetCityScene(level), city);
        EXPECT_EQ(chapter.isITS(level), level == 2);
    }
    // First and last entry belong to levels 1 and 20. Levels 0 and 21 lie outside the range and
    // must give an empty text rather than read past the ends.
    chapter.IntroSettings.front() = chapter.IntroSettings.back() = {"Hello", 3};
    for (int level : {0, 1, 20, 21}) EXPECT_EQ(chapter.GetIntroTexts(level), level == 1 || level == 20 ? "Hello" : "");

    // Before a category is set the chapter accepts BUS. Once set to BUS, it rejects others.
    EXPECT_TRUE(chapter.isVehicleCategory(VehicleCategory::BUS));
    chapter._vehicleCategory = VehicleCategory::BUS;
    EXPECT_FALSE(chapter.isVehicleCategory(VehicleCategory::SEDAN));
}

// The level lists -------------------------------------------------------------------------------------------------

TEST_F(OlderScreensTest, OfflineOnlyTheGracePlaysStart) {
    PretendLessonsWon(4);
    Device::Info().hasNetwork = false;
    const auto& screen = Open<LevelSelect>("OlderLevelSelect");
    // Level 4 is refused offline although it has been won, and the popup has to be closed before
    // the list can be used again. Level 3 still starts without a network.
    player.Tap("Level_4");
    EXPECT_TRUE(screen.noInternetPopup->ActiveSelf());
    EXPECT_FALSE(Scenes::IsLoaded("Loading"));
    player.Tap("Later");
    player.Tap("Level_3");
    EXPECT_TRUE(WaitForScene("Level_3"));
}

TEST_F(OlderScreensTest, FreeDriveStartsAtTheChosenTimeWithOneSetOfStars) {
    player.Open("LevelSelect_FreeMode");
    player.Tap("Night");
    player.WaitFor("Rules");
    RunFor(1);
    EXPECT_EQ(Course::current->file.time, City::TimeOfDay::Night);
    // A second copy of this scene would put a second set of stars on the course.
    EXPECT_EQ(CountLoaded("StarSpawn"), 1);
}

TEST_F(OlderScreensTest, BothKindsOfButtonShowWonOpenAndClosedLevels) {
    PretendLessonsWon(1);
    // Each bit is one star, so 0b11 lights the first two and leaves the third off.
    Vantrel::GameManager::Instance()->Levels().GetItem(1)->SetStarsWon(0b11);
    const auto& won = Open<LevelStatus>("OlderLevelSelect");
    EXPECT_EQ(won.CurrentLevelNumber, 1);
    EXPECT_EQ(won.star[1]->Require<Image>().sprite, won.StarON);
    EXPECT_EQ(won.star[2]->Require<Image>().sprite, won.StarOff);
    // The animation marks the level to play next: it is off on the won level 1 and on for level 2,
    // while level 3 cannot be pressed.
    EXPECT_FALSE(won.Sibling<Animator>()->Enabled());
    EXPECT_TRUE(Scenes::Find("Level_2")->Require<Animator>().Enabled());
    EXPECT_FALSE(Scenes::Find("Level_3")->Require<Button>().interactable);

    const auto& first = Open<SelectLevelButtons>("Parking Levels");
    EXPECT_EQ(first.star2->sprite, first.star);
    EXPECT_NE(first.star3->sprite, first.star);
    EXPECT_FALSE(Scenes::Find("6")->Require<Button>().interactable);
    // Winning five levels opens the sixth, whose button was closed a moment ago and now plays its
    // animation.
    PretendLessonsWon(5);
    Open<SelectLevelButtons>("Parking Levels");
    EXPECT_EQ(Scenes::Find("6")->Require<Animator>().CurrentState(), "pingpong");
}

TEST_F(OlderScreensTest, PanelsSlideOneAtATimeEvenAfterAScreenIsLeftInMidSlide) {
    // Stands for a screen that was left in mid-slide. The freshly opened one must still accept a
    // press, or the panels would stay stuck.
    Stored::Write("status", 1);
    auto& slides = Open<LevelSelectionAnim>("OlderLevelSelect");
    slides.RightBtn();
    EXPECT_EQ(slides.currentPanel, 1);
    EXPECT_EQ(slides.panelNum, 2);

    Stored::Write("status", 0);
    auto& next = Open<LevelSelectionAnim>("OlderLevelSelect");
    // The first panel has nothing to its left. After the slide it is switched off and the second
    // one is on.
    EXPECT_FALSE(next.left->interactable);
    player.Tap("Right");
    RunFor(0.5f);
    EXPECT_FALSE(next.panels[0]->ActiveSelf());
    EXPECT_TRUE(next.panels[1]->ActiveSelf());
}

TEST_F(OlderScreensTest, TheCarouselSnapsToTheNearestCardWithinItsLimits) {
    auto& snap = Open<Snap>("LevelSelect_FreeMode");
    // The distance between neighbouring cards. Positions below are given in cards, so 1.4 settles
    // on card 1, 1.5 on card 2, and 9 and -3 on the outermost ones.
    const float pitch = snap.snapPoints[1];
    for (auto [released, settled] : {std::pair{1.4f, 1}, {1.5f, 2}, {9.f, 2}, {-3.f, 0}}) {
        // The finger has to be down while the content is moved, so that the release is what starts
        // the snapping. While it is held, the position is already limited to cards 0 to 2.
        InputFeed::FingerDown(0, {});
        Step(2);
        snap.scroller->anchoredPosition.x = released * pitch;
        Step(2);
        EXPECT_EQ(snap.scroller->anchoredPosition.x, Clamp(released, 0.f, 2.f) * pitch);
        InputFeed::FingerUp(0);
        RunFor(1);
        EXPECT_NEAR(snap.scroller->anchoredPosition.x, settled * pitch, 1) << released;
    }
}

// Streaming -------------------------------------------------------------------------------------------------------

TEST_F(OlderScreensTest, AGateCoversOnlyARealLoadWithItsOverlay) {
    // The second round loads the target city beforehand, so the gate has nothing to load and must
    // not show its overlay.
    for (bool isLoadedAlready : {false, true}) {
        const auto& gate = Open<CityGate>("CityGates");
        Scenes::Load("cityday", LoadMode::Additive);
        if (isLoadedAlready) Scenes::Load(gate.levelToLoad, LoadMode::Additive);
        Step();
        // Placing the car on the gate sets it off without driving there.
        Scenes::FindComponent<VehicleControl>()->Owner().SetPosition(gate.Owner().Position());
        RunFor(0.7f);
        EXPECT_EQ(Scenes::IsLoaded("Loader"), !isLoadedAlready);
        // The old city stays until the new one is in place. It is gone together with the overlay
        // by the later check.
        EXPECT_TRUE(Scenes::IsLoaded("cityday"));
        RunFor(1.5f);
        for (const char* gone : {"Loader", "cityday"}) EXPECT_FALSE(Scenes::IsLoaded(gone));
        // Both rounds must end with one copy of each scene, even where the target was already
        // loaded.
        for (const char* once : {"roadsignsnight", "Pelm_TunnelPart"}) EXPECT_EQ(CountLoaded(once), 1);
    }
}

}  // namespace
}  // namespace tarnhill
