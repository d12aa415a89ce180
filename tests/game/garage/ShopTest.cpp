/*
 * Checks how avatars are bought, selected, listed and spawned, and two lookups beside them: the
 * star thresholds and the colour ramp of the deals. ShopTest is the garage fixture under another
 * name and has no SetUp, so its tests launch for themselves and can put a server in place first.
 * The ramp is a plain function and is tested without a fixture.
 */
#include "game/garage/GarageFixture.h"
#include "game/garage/avatars/AvatarManager.h"
#include "game/garage/deals/DealsCarView.h"
#include "game/garage/widgets/UIMagnifyScroller.h"
#include "game/state/CarAndLevelUnlockManager.h"

namespace tarnhill {
namespace {

constexpr const char* kStudent = "Character_Student_01";
constexpr const char* kMechanic = "Character_Mechanic_01";

using ShopTest = GarageFixture;

TEST_F(ShopTest, AvatarsAreBoughtOrWatchedForSelectedAndKept) {
    OpenMenu();
    SetCoins(499);
    Taps({"ShopTab", "AvatarsTab", "NextAvatar", "NextAvatar", "BuyWithCoins", "Later"});
    EXPECT_FALSE(Qel::AvatarUnlocked(kStudent));
    SetCoins(500);
    // Tapping the mechanic only browses to him; the student, selected just before, stays the
    // current avatar.
    Taps({"BuyWithCoins", "SelectAvatar", kMechanic});
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(*Qel::CurrentAvatar, kStudent);

    for (int video = 0; video < 3; ++video) {
        // Checked before each video, so he is still locked after two and the third must unlock
        // him.
        EXPECT_FALSE(Qel::AvatarUnlocked(kMechanic));
        WatchVideo("WatchVideo");
    }
    Taps({"SelectAvatar"});

    OpenMenu();
    Taps({"ShopTab", "AvatarsTab"});
    // After the relaunch the list opens at the avatar that was selected, not at its beginning.
    EXPECT_EQ(AvatarManager::_instance->ums->currentElementNum, AvatarIndex(kMechanic));
    player.Expect("Selected");
    Taps({"PreviousAvatar", "SelectAvatar"});
    EXPECT_EQ(*Qel::CurrentAvatar, kStudent);
}

TEST_F(ShopTest, TheListFollowsACatalogueThatShrinksWhileItIsOpen) {
    LoopbackServer server;
    UseServer(server);
    OpenMenu();
    Qel::CurrentAvatar = "Character_Racer_01";
    // Served only after the launch, and without the avatar selected above. The taps must still end
    // on one that exists, not on "Nobody".
    server.Serve(
        "/dynamic_values/lumo_/android/avatar_data_lumo_android_1_1.json",
        {R"({"Version": 9, "1": {"AvatarName": "Character_Son_01"}, "2": {"AvatarName": "Nobody"}, "End": 0})"});
    Taps({"ShopTab", "AvatarsTab"});
    Settle();
    EXPECT_EQ(AvatarManager::_instance->ums->_arrayOfElements.size(), 2u);
    Taps({"NextAvatar", "NextAvatar", "SelectAvatar"});
    EXPECT_EQ(*Qel::CurrentAvatar, "Character_Son_01");
}

TEST_F(ShopTest, TheFirstRunsChoiceIsTheAvatarThatIsSpawned) {
    Boot();
    player.Open("AvatarScene");
    Taps({"AvatarRight", "Next"});
    EXPECT_TRUE(Start<SpawnAvatar>().Owner().Find(Qel::DefaultAvatar2));
    Qel::CurrentAvatar = "Nobody";
    // An unknown name spawns nothing, rather than some other avatar.
    EXPECT_EQ(Start<SpawnAvatar>().Owner().ChildCount(), 0);
}

TEST_F(ShopTest, TheOlderStarThresholdsAreFoundOnBothSides) {
    StartServices();
    CarAndLevelUnlockManager& older = *CarAndLevelUnlockManager::instance;
    // Out of order, so the lookup can't rely on sorting. For 7 the neighbours are 5 and 10; above
    // the highest, 20, the answer is 10000.
    older.carStars = {20, 0, 10, 5};
    EXPECT_EQ(older.GetNextLowerStars(7), 5);
    EXPECT_EQ(older.GetNextHigherStars(7), 10);
    EXPECT_EQ(older.GetNextHigherStars(20), 10000);
}

TEST(DealsRamp, RunsThroughThePrimariesToBlackAndWhite) {
    // Red is at 0 and green at 1, so 0.25 is three quarters red and one quarter green. A value
    // below 0 has no colour.
    const std::pair<float, Color> kPoints[] = {
        {0.25f, {0.75f, 0.25f, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}, {3, {1, 0, 0}}, {4, kBlack}, {5, kWhite}};
    for (const auto& [value, color] : kPoints) EXPECT_EQ(DealsCarView::RampColor(value), color) << value;
    EXPECT_FALSE(DealsCarView::RampColor(-0.1f));
}

}  // namespace
}  // namespace tarnhill
