/*
 * Plays through the title, the home menu, the lesson map and the interim screen as a player would,
 * by tapping named controls and going back. Results are read from three sides: the scenes that are
 * loaded, the words ScreenReader finds, and the stored Qel values and balances. The fixture boots
 * the game before each test, and a further Boot or Launch inside a test shows what outlasts a
 * restart.
 */
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/ui/Slider.h"
#include "framework/core/GameManager.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/menus/interim/InterimScreenXPManager.h"
#include "game/menus/lessons/LevelGrid.h"
#include "game/menus/navigation/BackFunctions.h"
#include "game/services/tables/LevelTable.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "playtest/GameTest.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScreenSetups.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;

class MenusTest : public GameTest {
protected:
    MenusTest() { Boot(); }

    ScriptedPlayer player{*this};
};

TEST_F(MenusTest, TheTitleAsksForConsentAndAnInstructorOnlyOnce) {
    player.Back();
    player.Tap("ExitNo");
    player.Tap("TapToContinue");
    player.Tap("TermsOfService");
    EXPECT_TRUE(Device::Info().openedLinks.at(0).ends_with("/corporate/terms-of-service.asp"));
    // Going back from the consent popup moves on to the choice of an instructor, where Next stays
    // hidden until one has been picked.
    player.Back();
    player.WaitFor("InstructorScene");
    EXPECT_FALSE(ScreenReader::Shows("Next"));
    player.Tap("InstructorRight");
    player.Expect("Next");

    // The instructor choice and the consent are stored, so the second start goes straight from the
    // title to the menu.
    Boot();
    EXPECT_EQ(*Qel::SelectedInstructorGroup, 1);
    player.Tap("TapToContinue");
    player.WaitFor("Tarnhill_Menu");
}

TEST_F(MenusTest, BackOnAnAlertClosesOnlyTheAlert) {
    player.Tap("TapToContinue");
    // Without a network the policy link raises an alert over the popup. Back must take away that
    // top layer alone, leaving the consent unanswered.
    Device::Info().hasNetwork = false;
    player.Tap("PrivacyPolicy");
    player.Expect("NO INTERNET CONNECTION.");
    player.Back();
    EXPECT_EQ(Device::CurrentAlert(), nullptr);
    EXPECT_FALSE(*Qel::QelGDPRPopupShown);
}

TEST_F(MenusTest, TheLanguageFollowsTheDeviceUnlessThePlayerChoseOne) {
    const auto languageAfterBoot = [&](const char* device) {
        // Launch is used instead of Boot so that the device language can be set before the intro
        // is reached.
        Launch();
        Device::Info().languageCodes = {device};
        player.WaitFor("Intro");
        return Vantrel::GlobalLocalisation::Language();
    };
    // An unsupported language falls back to English. The starts share their stored state, so once
    // the override is set, German from the second start survives a French device.
    EXPECT_EQ(languageAfterBoot("ja"), "English");
    EXPECT_EQ(languageAfterBoot("de"), "German");
    Qel::hasOverriddenLanguage = true;
    EXPECT_EQ(languageAfterBoot("fr"), "German");
}

TEST_F(MenusTest, SectionsReplaceEachOtherAndSelectTheirChapter) {
    OpenHomeMenu(player);
    player.Tap("ExtremeTab");
    player.WaitFor("Extreme_Menu");
    EXPECT_FALSE(Scenes::IsLoaded("Tarnhill_Menu"));
    EXPECT_EQ(*Qel::gameMode, GameMode::Extreme);
    // The chapter's levels are numbered on from the others, so its first item is 51. Tapping that
    // level throws while the chapter is locked.
    EXPECT_EQ(Vantrel::GameManager::Instance()->Levels().Items().front()->Number(), 51);
    EXPECT_THROW(player.Tap("Level_51"), std::runtime_error) << "the chapter is locked";
    player.Back();
    player.WaitFor("Intro");
}

TEST_F(MenusTest, BackClosesTheSettingsOverASectionAndThenWorksInTheMenuAgain) {
    // A scene holding just the settings' back function is enough to check who receives Back: first
    // the overlay, and the menu again once the overlay is gone.
    Scenes::Register("Overlay", [](Scene& scene) { scene.Add("Back").Add<SettingsBackButtonFunction>(); });
    OpenHomeMenu(player);
    Scenes::Load("Overlay", LoadMode::Additive);
    Step();
    player.Back();
    EXPECT_FALSE(Scenes::IsLoaded("Overlay"));
    EXPECT_TRUE(Scenes::IsLoaded("Tarnhill_Menu"));
    player.Back();
    player.WaitFor("Intro");
}

TEST_F(MenusTest, TheUpdateIsOfferedThreeTimes) {
    // Any version above the running one triggers the offer. The fourth visit must stay quiet
    // although the update is still available.
    Qel::LatestAppVersion = Qel::ApplicationVersion() + 0.1f;
    for (int visit = 1; visit <= 4; ++visit) {
        OpenHomeMenu(player);
        RunFor(0.5f);
        EXPECT_EQ(ScreenReader::Shows("Update available"), visit <= 3) << visit;
    }
}

TEST_F(MenusTest, OnlyOpenDifficultiesAndLessonsLeadOn) {
    // With 14 lessons won, lesson 16 is still closed and tapping it leaves the map open, while
    // lesson 2 can be replayed. PROFICIENT waits for SEASONED to be finished, so its tap stays in
    // the menu.
    PretendLessonsWon(14);
    OpenHomeMenu(player);
    player.Expect("24/24");
    player.Expect("Finish SEASONED (lesson 22)");
    player.Tap("PROFICIENT");
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));

    player.Tap("SEASONED");
    player.WaitFor("LevelSelect");
    player.Tap("Level_16");
    EXPECT_TRUE(Scenes::IsLoaded("LevelSelect"));
    player.Tap("NOVICE");
    player.Tap("Level_2");
    player.WaitFor("Loading");
    EXPECT_EQ(*Qel::LevelSceneToLoad, "Level_2");
}

TEST_F(MenusTest, TheMapOpensOnThePageLastPlayedAndLetsGoWhenDragged) {
    PretendLessonsWon(21);
    OpenHomeMenu(player);
    Qel::LastPlayedLevelNo = 21;
    Qel::difficultyPlayed = TARNHILLDIFFICULTY::SEASONED;
    player.Tap("SEASONED");
    RunFor(3);
    EXPECT_TRUE(ScreenReader::Shows("29"));
    // By now the map has settled on its page and no longer moves by itself, so the swipes below
    // are free to turn the pages.
    EXPECT_FALSE(GridScroller::instance->canMove);
    for (int swipe = 0; swipe < 4; ++swipe) player.Drag({0.9f, 0.5f}, {0.1f, 0.5f});
    RunFor(1);
    EXPECT_EQ(GridScroller::instance->GetScreenNumber(), static_cast<int>(TARNHILLDIFFICULTY::EXPERT));
}

TEST_F(MenusTest, ALevelUpPaysItsBonusOnceAndOpensChapters) {
    // Ten stars make one step of experience. The bar stood at 2.9 and 32 stars make 3.2, so this
    // win crosses 3 and brings a level-up.
    Qel::previousXP = 2.9f;
    Qel::previousXPFloat = 0.9f;
    Stored::Write("currentXPValue", 2);
    OpenInterimScreen(player, 11, 2, 0);  // 32 stars
    const int before = ScoreManager::GetCoinBalance();
    player.Tap("Collect");
    // Asks for the bonus again after Collect has paid it. The balance may still grow by one bonus
    // only, within a coin of rounding.
    InterimScreenXPManager::_inst->GiveBonus();
    const float bonus = 3.2f * static_cast<float>(LevelTable::Row(GameMode::Tarnhill, 11).star1);
    EXPECT_GT(bonus, 0);
    EXPECT_NEAR(ScoreManager::GetCoinBalance() - before, bonus, 1);
    EXPECT_EQ(*Qel::totalXPCount, 4);
    EXPECT_TRUE(*Qel::ChapterUnlocked(GameMode::Extreme));
    EXPECT_FALSE(*Qel::ChapterUnlocked(GameMode::Open_World));

    // A third star makes 33 stars, or 3.3, which crosses no whole step, so no level-up is shown.
    OpenInterimScreen(player, 11, 3, 0);
    RunFor(0.5f);
    EXPECT_FALSE(ScreenReader::Shows("Level up!"));
}

TEST_F(MenusTest, ALevelUpDoesNotCountAgainWhatTheHomeMenuHasShown) {
    struct Win {
        int level, stars;
        float bar;
    };
    // Earlier levels count three stars each. Level 4 with one star gives 9 + 1 = 10 stars and an
    // empty bar; level 7 with three gives 18 + 3 = 21 and a bar of 0.1. The home menu is opened
    // just before each step is crossed, so stars it has already shown could be added twice.
    for (const auto [level, stars, bar] : {Win{4, 1, 0}, Win{7, 3, 0.1f}}) {
        OpenInterimScreen(player, level - 1, 3, 0);
        player.Open("Menu");
        RunFor(0.5f);
        OpenInterimScreen(player, level, stars, 0);
        player.Tap("Collect");
        EXPECT_NEAR(*Qel::previousXPFloat, bar, 1e-4f) << level;
        EXPECT_NEAR(InterimScreenXPManager::_inst->XPFillSlider->Value(), bar, 0.02f) << level;
    }
}

TEST_F(MenusTest, ALevelUpUnlocksOnlyTheCarsThatExperienceCanUnlock) {
    // A copy taken before the level-up, so its flags still tell which cars were unlocked
    // beforehand.
    const std::vector<_DynamicCarProperties> cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    OpenInterimScreen(player, 30, 3, 0);  // XP level 10
    int earned = 0;
    for (const _DynamicCarProperties& car : cars) {
        if (car._IsCarUnlocked) continue;
        const bool isDue = car._UnlockByXP && car._XPValue <= 10;
        EXPECT_EQ(*Qel::CarUnlocked(car._CarName), isDue) << car._CarName;
        earned += isDue;
    }
    // Without this, the loop would also pass if no car at all were due.
    EXPECT_GT(earned, 0);
}

TEST_F(MenusTest, AVideoDoublesTheCoins) {
    OpenInterimScreen(player, 1, 3, 120);
    const int before = ScoreManager::GetCoinBalance();
    player.Tap("DoubleCoins");
    // Gives the advert time to finish. The screen then shows 240, but the balance grows by 120,
    // the part the video adds.
    RunFor(6);
    player.Expect("240");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), before + 120);
    EXPECT_FALSE(ScreenReader::Shows("Double it"));
}

TEST_F(MenusTest, TheThirdWinAsksForARatingAndLaterWinsThatDayDoNot) {
    for (int win = 1; win <= 4; ++win) {
        OpenInterimScreen(player, 1, 1, 10);
        RunFor(0.5f);
        EXPECT_EQ(ScreenReader::Shows("Enjoying the game?"), win == 3) << win;
        // On the third win this closes the rating prompt. The interim screen has to stay loaded
        // either way.
        player.Back();
        EXPECT_FALSE(ScreenReader::Shows("Enjoying the game?"));
        EXPECT_TRUE(Scenes::IsLoaded("InterimScreen"));
    }
}

}  // namespace
}  // namespace tarnhill
