/*
 * Brings a level to a loss and follows what comes after it: the revive offer, the ways out of that
 * offer and the end screen. Lose() ends the drive, OfferShown() tells whether the player is being
 * asked, and ExpectOneLossAtTheEndScreen() checks the state left behind. The loss count is static
 * and outlives a level; a single loss takes it from -1 to 0.
 */
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/level/LevelTest.h"
#include "game/level/end/GameOverManager.h"
#include "game/services/promotion/QelWispcaching.h"

namespace tarnhill {
namespace {

class LosingTest : public LevelTest {
protected:
    // Without a HUD this reads as no offer, so it can be polled while scenes change.
    static bool OfferShown() { return UIManager::ui && Hud().revivePanel->ActiveSelf(); }

    // Health is emptied before the loss is reported, and the two steps let the offer or the end
    // screen come up before the caller looks.
    void Lose() {
        Level().TakeAllHealth();
        Level().LoseTheGame();
        Step(2);
    }

    // The count must stand at -1 before the loss, or 0 here would not mean exactly one.
    void ExpectOneLossAtTheEndScreen() {
        player.WaitFor("GameOver");
        player.Expect("Level failed");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(*QelGameConstants::LostLevelCount, 0);
        EXPECT_FALSE(*QelGameConstants::isWatchReviveVideo);
    }
};

TEST_F(LosingTest, CrashesUseUpHealthAndAWatchedVideoRestoresIt) {
    Play(4);
    const Pose start = Car().Owner().GetPose();
    SceneObject& wall = Scenes::Active().Add("Wall", start.position + Car().Owner().Forward() * 4.f, start.rotation);
    wall.Add<BoxCollider>(Vec3{6, 4, 1});
    float lastFill = 1;
    // The cap on runs ends the loop even if crashes cost no health; the assertion after it then
    // fails.
    for (int run = 0; run < 2 * Level().MaxDamage() && !OfferShown(); ++run) {
        Car().Owner().SetPose(start);
        Level().myCarRigidbody->velocity = Car().Owner().Forward() * 8.f;
        RunFor(1.5f);
        // The exchange stores the new fill and hands back the previous one: with 1 stored and 0.75
        // now shown, this checks 0.75 <= 1 and keeps 0.75 for the next run.
        EXPECT_LE(Hud().DamageFill->fillAmount, std::exchange(lastFill, Hud().DamageFill->fillAmount));
    }
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(lastFill, 0);
    EXPECT_FALSE(ControlsShown());
    // The wall stands right ahead of the car and would block the drive that ExpectDrivable()
    // makes.
    wall.Destroy();

    // As the settings leave it.
    auto& sound = Level().Owner().Add<AudioSource>();
    // Switched off here, so finding it enabled later proves that the revive turned it on.
    sound.SetEnabled(false);
    // Late, so that the countdown runs out during the video.
    RunFor(4);
    player.Tap("WatchVideo");
    RunFor(6);
    ASSERT_TRUE(RunUntil([] { return !OfferShown(); }, 3));
    EXPECT_TRUE(sound.Enabled());
    EXPECT_EQ(Level().CurrentDamage(), Level().MaxDamage());
    EXPECT_EQ(Hud().DamageFill->fillAmount, 1);
    ExpectDrivable();

    Lose();
    RunFor(3);
    EXPECT_TRUE(OfferShown()) << "every loss brings a fresh offer";
}

TEST_F(LosingTest, EveryOtherEndOfTheOfferIsOneLoss) {
    // Each entry does only what ends the offer. The empty one leaves the countdown to run out
    // during the wait for the end screen.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"declined", [this] { player.Tap("NoThanks"); }},
        {"declined with the back key", [this] { player.Back(); }},
        {"timed out", [] {}},
        {"video closed early",
         [this] {
             player.Tap("WatchVideo");
             player.Tap("CloseAdvert");
         }},
        {"video left with the back key",
         [this] {
             player.Tap("WatchVideo");
             RunFor(1);
             player.Back();
         }},
        {"network gone",
         [this] {
             // Nothing in the loop brings the network back, so this entry has to stay last.
             Device::Info().hasNetwork = false;
             player.Tap("WatchVideo");
             player.Tap("OK");
         }},
    };
    QelGameConstants::isInterstitialOn = 0;
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Without this reset the second ending would start from 0, and its one loss would not read
        // 0.
        QelGameConstants::LostLevelCount = -1;
        Play(1);
        Lose();
        ASSERT_TRUE(OfferShown());
        end();
        ExpectOneLossAtTheEndScreen();
    }
}

TEST_F(LosingTest, WithoutAVideoTheThirdLossCompletesTheLevelUnpaid) {
    Device::Info().hasNetwork = false;
    StartLevel(*this, 1);
    const int coins = ScoreManager::GetCoinBalance();
    for (int loss = 1; loss <= 3; ++loss) {
        // The level is started once, before the loop; later passes come through Retry, so the
        // losses add up.
        GetIntoCar(player);
        Lose();
        player.WaitFor("GameOver");
        Step(2);
        // Checked on each pass: after losses 1 and 2 the next level must still be locked, after
        // loss 3 open.
        EXPECT_EQ(Item(2).IsUnlocked(), loss == 3);
        EXPECT_EQ(Hands::ControlNamed("NextLevel") != nullptr, loss == 3);
        if (loss < 3) player.Tap("Retry");
    }
    EXPECT_EQ(Item(1).StarsWonCount(), 0);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    // The completed level puts the count back to -1, where counting starts.
    EXPECT_EQ(*QelGameConstants::LostLevelCount, -1);
    player.Tap("NextLevel");
    player.WaitFor("Level_2");
}

TEST_F(LosingTest, AnExtremeLossIsFinalAtOnce) {
    Play(1);
    // Set once the level is running, so level 1 loads as usual and the loss is judged as Extreme.
    QelGameConstants::gameMode = GameMode::Extreme;
    Lose();
    EXPECT_TRUE(Scenes::IsLoaded("GameOver"));
    ExpectOneLossAtTheEndScreen();
}

TEST_F(LosingTest, AFreeDriveLossCountsForNothing) {
    Play(71);
    EXPECT_TRUE(Scenes::IsLoaded("HUD free"));
    EXPECT_FALSE(Scenes::IsLoaded("HUD"));
    ExpectDrivable();
    Lose();
    player.Tap("NoThanks");
    player.Expect("the end of this drive");
    EXPECT_EQ(*QelGameConstants::LostLevelCount, -1);
    // The chapter isn't unlocked, so this was a trial drive.
    for (const char* button : {"NextLevel", "Replay", "Retry"}) EXPECT_EQ(Hands::ControlNamed(button), nullptr);
}

TEST_F(LosingTest, ThePromotionsDownloadOnlyOutsideALevel) {
    Play(1);
    // Cleared by hand, so that a true value later can only come from a load made during this test.
    QelWispcaching::wispLoaded = false;
    // A scene added over the level, as the settings are.
    Scenes::Load("Settings", LoadMode::Additive);
    RunFor(5);
    EXPECT_FALSE(*QelWispcaching::wispLoaded);
    player.Open("Menu");
    RunFor(5);
    EXPECT_TRUE(*QelWispcaching::wispLoaded);
}

TEST_F(LosingTest, APromotionOpensOnlyAWebOrStoreLinkAndTakesTheBackKey) {
    QelGameConstants::WispFrequency = 1;
    RunFor(5);
    ASSERT_TRUE(*QelWispcaching::wispLoaded);
    player.Open("GameOver");
    Step(2);
    GameOverManager& screen = *Scenes::FindComponent<GameOverManager>();
    // The real link is kept aside while a file link takes its place. The list of opened links must
    // then hold one entry, which shows that the first tap opened nothing.
    const std::string link = std::exchange(screen.wispClickURL, "file:///etc/passwd");
    player.Tap("Download Now");
    screen.wispClickURL = link;
    player.Tap("Download Now");
    EXPECT_EQ(Device::Info().openedLinks, std::vector{link});

    player.Back();
    player.Expect("Level failed");
    EXPECT_TRUE(Scenes::IsLoaded("GameOver"));
}

TEST_F(LosingTest, TheEndScreenNamesTheCauseAndBackLeadsHome) {
    Play(1);
    // With both causes set, the pedestrian is the one named.
    QelGameConstants::gameOverByTrains = true;
    QelGameConstants::gameOverByPedestrian = true;
    Lose();
    player.Tap("NoThanks");
    player.Expect("You hit a pedestrian");
    player.Back();
    player.WaitFor("Menu");
}

}  // namespace
}  // namespace tarnhill
