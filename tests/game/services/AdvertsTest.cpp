/*
 * Runs adverts, the location request, consent and the games service inside the booted game, and
 * checks what subscribers hear, which overlays are up and what the counters in `Q` hold. `SetUp`
 * starts the services, lets them settle and throws away the analytics so far, so that a test reads
 * its own events. In the video tests, `Listen` writes each outcome into the shared `heard`, whose
 * order is part of what is checked. Calling `StartServices` again within a test stands for a new
 * launch.
 */
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/online/Online.h"
#include "engine/storage/Prefs.h"
#include "game/gifts/RewardInterface.h"
#include "game/gifts/RewardSystem.h"
#include "game/services/adverts/BannerComponents.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/games/GameServicesHelper.h"
#include "game/state/AudioManager.h"
#include "game/state/QelGameConstants.h"
#include "playtest/BootedTest.h"
#include "playtest/ScriptedPlayer.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;
using Lines = std::vector<std::string>;

// Remembers whether a back press reached an ordinary component in any frame, which shows if an
// advert kept the key to itself.
struct BackKeyWatcher : Component {
    bool sawBack = false;
    void OnFrame() override { sawBack |= Input::BackPressed(); }
};

class AdvertsTest : public BootedTest {
protected:
    void SetUp() override {
        StartServices();
        Settle();
        TakeAnalytics();
    }

    // The subscriptions are tied to `screen`: once that object is destroyed, its lines no longer
    // arrive. The name is captured by value because the callbacks run long after this call has
    // returned.
    void Listen(const Object& screen, VideoPurpose purpose, std::string name) {
        QelAdHelper::OnReward(purpose).Subscribe(&screen, [this, name] { heard.push_back(name + " paid"); });
        QelAdHelper::OnRewardMissed(purpose).Subscribe(&screen, [this, name] { heard.push_back(name + " missed"); });
    }

    // 5.5 seconds is long enough for a video to finish and pay without a tap.
    void WatchVideo(VideoPurpose purpose) {
        QelAdHelper::ShowRewardedVideo(purpose);
        RunFor(5.5f);
    }

    /// Loads an empty scene in place of the game's scene of that name.
    void Visit(const std::string& name) {
        // Nothing is really loaded, so the event has to be raised by hand, after the scene is
        // active, for listeners to react as they would to a single-mode load.
        Scenes::SetActive(Scenes::Create(name));
        Scenes::OnLoaded().Raise(Scenes::Active(), LoadMode::Single);
        Step(3);
    }

    static bool IsMuted() { return AudioMixer::Main().GetFloat("MasterVolume") == AudioMixer::kSilence; }
    static bool IsUp(std::string_view overlay) { return Scenes::Find(overlay) != nullptr; }

    ScriptedPlayer player{*this};
    Object screen;
    Lines heard;
};

TEST_F(AdvertsTest, AWatchedVideoPaysOnlyItsPurposeUnderItsPlacement) {
    // In the order of the numeric values of `VideoPurpose`, which index this list below: purpose 3
    // is expected under "Car_Unlock".
    const Lines placements{"Gift_Double_IT", "DoubleBonus",  "Collect_Now", "Car_Unlock",
                           "Open_World",     "Color_Unlock", "Car_Crash",   "Avatar_Unlock"};
    Online::RewardedVideos().rewarded.Subscribe(&screen,
                                                [this](const std::string& placement) { heard.push_back(placement); });
    // With a listener on each of the eight purposes, a reward that went to the wrong one would
    // show up as an extra or different line.
    for (int i = 0; i < 8; ++i) Listen(screen, VideoPurpose{i}, std::to_string(i));
    for (int i = 0; i < 8; ++i) {
        heard.clear();
        WatchVideo(VideoPurpose{i});
        // Doubled coins wait for the video to close.
        const std::string paid = std::to_string(i) + " paid";
        // For purpose 0 the lines are "Gift_Double_IT", "0 paid"; for purpose 3 they are "3 paid",
        // "Car_Unlock".
        EXPECT_EQ(heard, i < 2 ? (Lines{placements[i], paid}) : (Lines{paid, placements[i]}));
    }
    EXPECT_EQ(*Q::fb_watched_video, 8);
    EXPECT_EQ(*Q::fb_reardedimpression, 8);
    EXPECT_EQ(*Q::reviveVideoWatched, 1);
    EXPECT_EQ(*Q::rewardSystemResetVideoCounter, 1);
}

TEST_F(AdvertsTest, AVideoThatFailsOrIsClosedEarlyLeavesNothingForTheNext) {
    Listen(screen, VideoPurpose::CarUnlock, "car");
    Listen(screen, VideoPurpose::Revive, "revive");
    Listen(screen, VideoPurpose::AvatarUnlock, "avatar");

    Device::Info().hasNetwork = false;
    QelAdHelper::ShowRewardedVideo(VideoPurpose::Revive);
    player.Expect("NO INTERNET CONNECTION.");
    player.Tap("OK");
    EXPECT_EQ(TakeAnalytics().back(),
              "revive_popup_shown chapter_name=tarnhill current_level_played=0 popup=no_internet");
    Device::Info().hasNetwork = true;

    QelAdHelper::ShowRewardedVideo(VideoPurpose::CarUnlock);
    // Two seconds in, the video is still running, so closing it now counts as missed.
    RunFor(2);
    EXPECT_TRUE(IsMuted());
    player.Tap("CloseAdvert");
    Step(3);
    EXPECT_FALSE(IsMuted());

    // The last video plays in a paused game and must still pay. It must also pay only "avatar": a
    // purpose left over from the two failures would add a line.
    Time::SetScale(0);
    WatchVideo(VideoPurpose::AvatarUnlock);
    EXPECT_EQ(heard, (Lines{"revive missed", "car missed", "avatar paid"}));
}

TEST_F(AdvertsTest, ARewardWhoseScreenHasGoneStillCountsButPaysNoScreen) {
    for (VideoPurpose purpose : {VideoPurpose::Revive, VideoPurpose::RewardScreen, VideoPurpose::CarUnlock}) {
        SCOPED_TRACE(static_cast<int>(purpose));
        heard.clear();
        auto gone = std::make_unique<Object>();
        Listen(*gone, purpose, "screen");
        // Both flags are set on each round, so that the check below can tell that a revive clears
        // them and that the other purposes leave them alone.
        Q::gameOverByTrains = Q::gameOverByPedestrian = true;
        QelAdHelper::ShowRewardedVideo(purpose);
        // The screen goes while the video is playing, before the reward falls due.
        gone.reset();
        RunFor(5.5f);
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(*Q::isWatchReviveVideo || *Q::isWatchVideoForRewardScreen || *Q::isWatchVideoForCarUnlock);
        const bool revived = purpose == VideoPurpose::Revive;
        EXPECT_EQ(*Q::gameOverByTrains || *Q::gameOverByPedestrian, !revived);
    }
    EXPECT_EQ(*Q::reviveVideoWatched, 1);
    EXPECT_EQ(*Q::rewardSystemResetVideoCounter, 1);
    EXPECT_TRUE(*RewardSystem::isRewardAvailablebyVideo);
    EXPECT_FALSE(RewardInterface::isRewardsUnlockablebyVideo());
}

TEST_F(AdvertsTest, AnInterstitialNeedsAMinuteOfPlay) {
    // Makes one check, then allows 1.5 seconds for the advert to come up.
    const auto check = [this] {
        QelAdHelper::instance->CheckForInterstitial();
        RunFor(1.5f);
        return IsUp("Interstitial");
    };
    EXPECT_FALSE(check()) << "the first check only requests one";
    // `RunFor` goes on at a time scale of 0, so these 70 seconds pass without any play. Only the
    // 60 seconds at scale 1 below make up the minute.
    Time::SetScale(0);
    RunFor(70);
    EXPECT_FALSE(check()) << "a paused game doesn't count";
    Time::SetScale(1);
    RunFor(60);
    // The minute has been played, so the switch alone holds the advert back. Turning it on again
    // is then enough, which shows that the refused check didn't use up the play time.
    Q::isInterstitialOn = 0;
    EXPECT_FALSE(check());
    Q::isInterstitialOn = 1;
    ASSERT_TRUE(check());
    EXPECT_TRUE(IsMuted());

    const auto& game = Start<BackKeyWatcher>();
    player.Back();
    Step(4);
    EXPECT_FALSE(game.sawBack || IsUp("Interstitial") || IsMuted());
    EXPECT_TRUE(*Q::isInterstitialLoaded) << "the next one is ready";
    // Although the next advert is loaded, the minute of play starts over once one has been shown.
    EXPECT_FALSE(check());
    EXPECT_EQ(*Q::fb_interstitial_impression, 1);
}

TEST_F(AdvertsTest, TheBannerFollowsTheScene) {
    // The order makes the banner both appear and go: it is absent in "Menu", comes up in
    // "InterimScreen", stays for "Loading" and is taken down in "Garage".
    for (const auto& [scene, shown] : {std::pair{"GameOver", false},
                                       {"Menu", false},
                                       {"InterimScreen", true},
                                       {"Loading", true},
                                       {"Garage", false}}) {
        Visit(scene);
        EXPECT_EQ(IsUp("Banner"), shown) << scene;
    }
    for (const int allowedInGame : {0, 1}) {
        Q::IsInGameBannerOn = allowedInGame;
        auto& holder = Start<ShowHideAdbanner>([](ShowHideAdbanner& banner) { banner.isInGame = true; });
        EXPECT_EQ(IsUp("Banner"), allowedInGame == 1);
        holder.Owner().SetActive(false);
        Step();
        EXPECT_FALSE(IsUp("Banner"));
    }
}

TEST_F(AdvertsTest, TheLocationIsAskedForOnceAndAgainOnlyOnThePlatformsAdvice) {
    const auto asks = [this](bool advised) {
        // Cleared before each call, so that an entry found afterwards can only come from this one.
        Device::Info().permissions.clear();
        Device::Info().advisesPermissionRationale = advised;
        QelAdHelper::instance->CheckPermission();
        RunFor(1.2f);
        return !Device::Info().permissions.empty();
    };
    EXPECT_TRUE(asks(false));
    EXPECT_FALSE(asks(true)) << "once a launch";
    StartServices();
    // On the second launch the question has already been put once, so it needs the platform's
    // advice. This refusal doesn't count as the launch's one request, or the next line would fail.
    EXPECT_FALSE(asks(false));
    EXPECT_TRUE(asks(true));
}

TEST_F(AdvertsTest, ConsentIsRemembered) {
    ASSERT_TRUE(QelAdHelper::IsGDPRApplicable());
    Online::Adverts().ShowConsentDialog();
    player.Tap("AllowAdverts");
    Step(2);
    StartServices();
    EXPECT_EQ(Online::Adverts().CurrentConsent(), ConsentStatus::Consented);

    // A damaged save asks again rather than reading as an answer.
    for (int stored : {-1, 5, 1000}) {
        Prefs::SetInt("service.adverts.consent", stored);
        EXPECT_EQ(Online::Adverts().CurrentConsent(), ConsentStatus::Unknown) << stored;
    }
}

TEST_F(AdvertsTest, TheAchievementsButtonSignsInAndOpensTheScreenOnce) {
    GameServicesHelper::RequestAchievements();
    player.Expect("0 / 13");
    player.Tap("Close");
    GameServicesHelper::authenticate();
    GameServicesHelper::UnlockAchievements(Q::ACH_SafetyFirst);
    player.Expect("Achievement unlocked");
    // The first request has been used up by the screen that was closed, so signing in again and
    // unlocking an achievement must not reopen it.
    EXPECT_FALSE(IsUp("Achievements"));
    GameServicesHelper::RequestAchievements();
    player.Expect("1 / 13");
}

TEST_F(AdvertsTest, AnOutdatedGamesServiceLeadsToItsStorePage) {
    GameServicesHelper::authenticate();
    Online::Games().signInFailed.Raise("error 2: SERVICE_VERSION_UPDATE_REQUIRED");
    player.Tap("Update Now");
    EXPECT_EQ(Device::Info().openedLinks.size(), 1u);
}

}  // namespace
}  // namespace tarnhill
