/*
 * Builds the list of named recipes that bring the game to a given screen, and the helpers those
 * recipes share. Small factories such as FromMenu and Driving return a function that is run later
 * against a ScriptedPlayer, so building the list plays nothing. A recipe first writes the game
 * state it needs, mostly static fields of Qel, then opens a scene, then taps its way onward. That
 * order matters, since the scene comes up under the values that were set before it. The helpers at
 * the end work the same way and are open to other playtests.
 */
#include "playtest/ScreenSetups.h"

#include "engine/core/Calendar.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "framework/core/GameManager.h"
#include "game/level/GameData.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/state/Chapters.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "playtest/driver/Hands.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

using Qel = QelGameConstants;
using Steps = std::function<void(ScriptedPlayer&)>;

/// From the home menu of a player with so many lessons won, taps these controls in turn.
Steps FromMenu(std::vector<std::string> taps, int lessonsWon = 0) {
    // Captures by copy, because the returned steps run long after the arguments of this call are
    // gone. Even with no lessons won, PretendLessonsWon(0) does work: it unlocks lesson 1 and sets
    // the star total to 0.
    return [=](ScriptedPlayer& player) {
        PretendLessonsWon(lessonsWon);
        OpenHomeMenu(player);
        for (const std::string& label : taps) player.Tap(label);
    };
}

Steps InLevel(int number, std::vector<std::string> taps = {}) {
    return [=](ScriptedPlayer& player) {
        StartLevel(player.session, number);
        for (const std::string& label : taps) player.Tap(label);
    };
}

// Differs from InLevel in that the start pages are already turned and the car can be driven, so
// the taps here are for controls of the drive, not for the pages.
Steps Driving(int number, std::vector<std::string> taps = {}) {
    return [=](ScriptedPlayer& player) {
        StartLevel(player.session, number);
        GetIntoCar(player);
        for (const std::string& label : taps) player.Tap(label);
    };
}

void DriveWithOtherControls(ScriptedPlayer& player) {
    // The control choices go in before the level starts. The notification comes last, as it is
    // called on the UIManager of the level that is then running.
    Qel::CurrentDrivingType = DrivingType::RIGHTHAND;
    Qel::CurrentControlType = ControlType::TILTACCELEROMETER;
    Qel::IsManualTransmission = true;
    Driving(2, {"Accelerator"})(player);
    UIManager::ui->ShowBlinkersNotification();
}

void OfferRevive(ScriptedPlayer& player) {
    // The level has to be running first: the loss is reported to its own GamePlayManager.
    Driving(1)(player);
    GamePlayManager::gameManager->LoseTheGame();
}

void EndWonLevel(ScriptedPlayer& player) {
    // Opens the screen with a two-star win and picks no lesson, unlike OpenGameOver, which records
    // the lessons up to the one won and selects it.
    Qel::Level_win_lose = true;
    Qel::currentStarCount = 2;
    player.Open("GameOver");
}

Steps WithModeOpen(GameMode mode, std::string tab) {
    return [=](ScriptedPlayer& player) {
        // Worlds are numbered one above their GameMode value, so a mode with value 2 is world 3.
        // The world and the chapter flag are separate records of the same unlocking, and both are
        // set before the menu opens.
        Vantrel::GameManager::Instance()->Worlds().GetItem(static_cast<int>(mode) + 1)->SetIsUnlocked(true);
        Qel::ChapterUnlocked(mode) = true;
        FromMenu({tab})(player);
    };
}

Steps AfterLesson(int number) {
    return [=](ScriptedPlayer& player) { OpenGameOver(player, number); };
}

void ChooseInstructor(ScriptedPlayer& player) {
    player.Open("InstructorScene");
    player.Tap("InstructorRight");
}

void ChooseAvatar(ScriptedPlayer& player) {
    player.Open("AvatarScene");
    player.Tap("AvatarRight");
}

void OfferUpdate(ScriptedPlayer& player) {
    // One above the running version, whatever that is, so the set-up needs no change when the
    // version goes up. It has to be set before the menu opens.
    Qel::LatestAppVersion = Qel::ApplicationVersion() + 1;
    OpenHomeMenu(player);
}

void LevelUp(ScriptedPlayer& player) {
    // Lessons 1 to 3 give 9 stars and this win adds 3, so the screen opens with a total of 12. The
    // extra three seconds let it play on before the picture is taken.
    OpenInterimScreen(player, 4, 3, 240);
    player.session.RunFor(3);
}

void AskForRating(ScriptedPlayer& player) {
    Qel::RateUsGameWinCounter = 2;
    OpenInterimScreen(player, 3, 3, 180);
}

}  // namespace

// An entry whose function does nothing, such as Intro, is still photographed, just as the title
// stands. An entry with no function at all, like those at the end, gets no picture, yet its name
// still keeps a plain set-up from being added for that scene. The call to front() needs at least
// one registered scene.
std::vector<ScreenSetup> SpecialScreenSetups() {
    return {
        {"MainScene", [](ScriptedPlayer& player) { player.session.Launch(); }},
        {"Intro", [](ScriptedPlayer&) {}},
        {"Intro_Consent", [](ScriptedPlayer& player) { player.Tap("TapToContinue"); }},
        {"Intro_Exit", [](ScriptedPlayer& player) { player.Back(); }},
        {"Alert", [](ScriptedPlayer&) { ShowNoInternetAlert(); }},
        {"Toast", [](ScriptedPlayer&) { Device::ShowToast("Signed in"); }},
        {"InstructorScene", ChooseInstructor},
        {"AvatarScene", ChooseAvatar},
        {"Menu", FromMenu({})},
        {"MoreGames_Menu", FromMenu({"MoreGamesTab"})},
        {"Achievements", FromMenu({"MoreGamesTab", "ShowAchievements"})},
        {"Advert_Consent", [](ScriptedPlayer&) { Online::Adverts().ShowConsentDialog(); }},
        {"Advert_Interstitial", [](ScriptedPlayer&) { Online::Screens().ShowInterstitial([] {}); }},
        {"Advert_Video", [](ScriptedPlayer&) { Online::RewardedVideos().Show({}); }},
        {"Menu_Update", OfferUpdate},
        {"Tarnhill_Menu", FromMenu({}, 9)},
        {"LevelSelect", FromMenu({"NOVICE"}, 8)},
        {"Extreme_Menu", WithModeOpen(GameMode::Extreme, "ExtremeTab")},
        {"Extreme_Menu_Locked", FromMenu({"ExtremeTab"})},
        {"FreeDrive_Menu", WithModeOpen(GameMode::Open_World, "FreeDriveTab")},
        {"FreeDrive_Menu_Locked", FromMenu({"FreeDriveTab"})},
        {"InterimScreen", [](ScriptedPlayer& player) { OpenInterimScreen(player, 1, 2, 120); }},
        {"InterimScreen_LevelUp", LevelUp},
        {"InterimScreen_Rate", AskForRating},
        {"InterimScreen_Feedback",
         [](ScriptedPlayer& player) {
             // Goes on from the rating question: putting it off is what leads to the feedback
             // screen.
             AskForRating(player);
             player.Tap("RateLater");
         }},
        {"Level_1", InLevel(1)},
        {"Level_1_Controls", InLevel(1, {"Next", "Next"})},
        {"HUD", Driving(1, {"SeatBelt"})},
        {"HUD_RightHand", DriveWithOtherControls},
        {"HUD_Paused", Driving(1, {"Pause"})},
        {"HUD_Revive", OfferRevive},
        {"HUD free", Driving(71)},
        {"GameOver_Won", EndWonLevel},
        {"LevelEnd_Won",
         [](ScriptedPlayer& player) {
             // The win is marked in GameData here, whereas EndWonLevel marks it in
             // Qel::Level_win_lose.
             GameData::levelWon = true;
             player.Open("LevelEnd");
         }},
        {"GameOver_NearlySkilled", AfterLesson(4)},
        {"GameOver_ChapterReward", AfterLesson(6)},
        {"HUD_Paused_Controls", Driving(1, {"Pause", "ControlsTab"})},
        {"HUD_Paused_Sound", Driving(1, {"Pause", "SoundTab", "SoundOff"})},
        {"HUD_Paused_Language", Driving(1, {"Pause", "LanguageTab"})},
        {"Pause", Driving(1, {"Pause", "Settings", "Back"})},
        {"Pause_Question", Driving(1, {"Pause", "Settings", "Back", "Restart"})},
        {"Settings", FromMenu({"Settings"})},
        {"Settings_Sound", FromMenu({"Settings", "SoundTab"})},
        {"Settings_Language", FromMenu({"Settings", "LanguageTab"})},
        {"Settings_Instructor", FromMenu({"Settings", "InstructorTab"})},
        {"Settings_Tutorials", FromMenu({"Settings", "TutorialsTab", "NextPage"})},
        {"Settings_Tutorials_Signs", FromMenu({"Settings", "TutorialsTab", "NextPage", "NextPage", "NextPage"})},
        {"Settings_More", FromMenu({"Settings", "MoreTab"})},
        {"Rewards", FromMenu({"GiftsTab"})},
        {"Rewards_Won", FromMenu({"GiftsTab", "Box_blue"})},
        {"Rewards_Waiting", FromMenu({"GiftsTab", "Box_blue", "Done"})},
        {"LevelSelect_CarOffer", FromMenu({"NOVICE", "CarOffer"})},
        {"Extreme_Menu_NotEnough", FromMenu({"ExtremeTab", "BuyCoins"})},
        // Parts of a level, and the scene that only starts the services.
        {"Roadsign_City"},
        {"Rules"},
        {"Peds"},
        {"StarSpawn"},
        {Scenes::RegisteredNames().front()},
    };
}

void OpenHomeMenu(ScriptedPlayer& player) {
    // Both values are set before the scene loads, so that the first-run steps don't stand in the
    // way.
    Qel::QelGDPRPopupShown = true;
    Qel::SelectedInstructorGroup = 0;
    player.Open("Menu");
    // Tarnhill_Menu is a scene of its own that follows Menu. Waiting for it here gives it up to 60
    // seconds, while a tap gives its control only six.
    player.WaitFor("Tarnhill_Menu");
}

void GetIntoCar(ScriptedPlayer& player) {
    const auto waitUntil = [&player](const std::function<bool()>& done) {
        if (!player.session.RunUntil(done)) throw std::runtime_error("the level didn't get to its controls");
    };
    // Taps Next page by page until a Start control exists, so the number of pages doesn't matter:
    // with three pages it taps Next, Next, Start. Start wins when both are there. The condition is
    // waited for again after each tap.
    for (bool started = false; !started;) {
        waitUntil([] { return Hands::ControlNamed("Next") || Hands::ControlNamed("Start"); });
        started = Hands::ControlNamed("Start");
        player.Tap(started ? "Start" : "Next");
    }
    waitUntil([] { return Hands::ControlNamed("Accelerator"); });
    player.session.RunFor(2.5f);
}

void PretendLessonsWon(int count) {
    // One bit for each star, so three stars are 7 here, while the total further down counts them
    // as 3.
    constexpr int kThreeStars = 0b111;
    for (Vantrel::Level* lesson : Vantrel::GameManager::Instance()->Worlds().GetItem(1)->Levels()) {
        // Relies on lessons coming in rising order. With a count of 8, lessons 1 to 8 are unlocked
        // with stars, lesson 9 is unlocked without any, and lesson 10 ends the loop.
        if (lesson->Number() > count + 1) break;
        lesson->SetIsUnlocked(true);
        if (lesson->Number() <= count) lesson->SetStarsWon(kThreeStars);
        lesson->UpdatePlayerPrefs();
        // Opens the difficulty of each unlocked lesson too, including the one still to be won. The
        // cast to a reference throws std::bad_cast when a lesson isn't a TarnhillLevel.
        Qel::DifficultyUnlocked(dynamic_cast<TarnhillLevel&>(*lesson).Difficulty) = true;
    }
    // Overwrites the total instead of adding to it, so a call can be repeated, and stars must be
    // added after it.
    Qel::totalStarCount = 3 * count;
}

void OpenGameOver(ScriptedPlayer& player, int lessonWon) {
    // The lesson just won is among those recorded here, so for lesson 4 the total is already 12
    // and nothing is added below.
    PretendLessonsWon(lessonWon);
    SelectWorldOf(GameMode::Tarnhill);
    Vantrel::GameManager::Instance()->Levels().SetSelected(lessonWon);
    Qel::currentStarCount = 3;
    Qel::Level_win_lose = true;
    Qel::WispFrequency = 0;
    player.Open("GameOver");
}

void OpenInterimScreen(ScriptedPlayer& player, int lesson, int stars, int coins) {
    // Records only the lessons before this one. For lesson 3 that gives 6 stars, and its own stars
    // are added to the total afterwards, making 9 with three stars. The lesson itself is unlocked
    // but has no stars on record.
    PretendLessonsWon(lesson - 1);
    SelectWorldOf(GameMode::Tarnhill);
    Vantrel::GameManager::Instance()->Levels().SetSelected(lesson);
    Qel::LastPlayedLevelNo = lesson;
    Qel::totalStarCount += stars;
    Qel::currentStarCount = stars;
    Qel::rewardedCoinsEarned = coins;
    Qel::Level_win_lose = true;
    Qel::levelStartTime = Calendar::Now();
    player.Open("InterimScreen");
}

}  // namespace tarnhill
