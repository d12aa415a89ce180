/*
 * Drives a car through road-rule zones and checks what each rule does with it: which banner
 * appears, whether a broken rule is counted, whether coins move and whether the level goes on. A
 * test builds its zones with Make, moves the car with Enter, Stay and Leave or with Pass, and
 * reads the result through BannerOf and TakeBroken. Reading TakeBroken also clears the count, so
 * its position decides which passes it covers. A banner beginning with "-" is a reproach and one
 * without it is neutral or praise.
 */
#include "engine/core/Strings.h"
#include "game/level/rules/JunctionIndicators.h"
#include "game/level/rules/LaneRules.h"
#include "game/level/rules/OneWay.h"
#include "game/level/rules/RuleTest.h"
#include "game/level/rules/SignalTriggers.h"
#include "game/level/rules/SpecialZones.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"
#include "game/level/rules/TimedZones.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

TEST_F(RuleTest, SpeedZonesCountOncePerPassBeyondTheirScaledLimits) {
    auto& maximum = Make<SpeedLimits>();
    auto& minimum = Make<MinSpeedLimit>();
    auto& band = Make<MinMaxSpeedLimit>();
    auto& night = Make<MultipleSpeedLimit>([](auto& zone) { zone.speedLimit = 39; });
    auto& bridge = Make<BridgeSpeedLimit>();
    // The rows run in order against the same zones, so earlier passes matter. The plain maximum
    // counts again on its second pass at 38.5, while the night zone counts at 31 once and stays
    // silent on the next pass. Its limit of 39 is already broken at 31, which shows that limits
    // are scaled before they are compared.
    const std::tuple<Component*, float, int> passes[] = {
        {&maximum, 38.4f, 0}, {&maximum, 38.5f, 1}, {&maximum, 38.5f, 1}, {&minimum, 38.5f, 0}, {&minimum, 38.4f, 1},
        {&band, 14.9f, 1},    {&band, 15, 0},       {&band, 40, 0},       {&band, 40.1f, 1},    {&night, 31, 1},
        {&night, 31, 0},      {&bridge, 50, 0},     {&bridge, 51, 1},     {&bridge, 10, 1},
    };
    const int coins = ScoreManager::GetCoinBalance();
    for (const auto& [zone, speed, broken] : passes) {
        Pass(*zone, speed);
        EXPECT_EQ(TakeBroken(), broken) << typeid(*zone).name() << " at " << speed;
    }
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_TRUE(Level().IsDriving());

    // The car is far over the limit here, but the collider inside the zone belongs to another
    // object, so nothing may be counted.
    Car().speed = 99;
    maximum.OnTriggerStay(SceneObject::Create("Traffic").Add<BoxCollider>());
    EXPECT_EQ(TakeBroken(), 0);
}

TEST_F(RuleTest, StopSignPaysOnceForStoppingAndCountsRollingThrough) {
    auto& sign = Make<StopSign>();
    const int coins = ScoreManager::GetCoinBalance();
    // The boundary lies at 5: passing at 5.1 is rolling through, while 5 still counts as stopping.
    EXPECT_EQ(BannerOf([&] { Pass(sign, 5.1f); }), "-OOPS! YOU MISSED A ROAD SIGN!");
    EXPECT_EQ(TakeBroken(), 1);

    // Entering the volume linked to the sign makes the next pass silent, even at 5. The reward
    // comes with the pass after that.
    Enter(Make<CorrectEntryForStop>([&](auto& entry) { entry.myStop = sign; }));
    EXPECT_EQ(BannerOf([&] { Pass(sign, 5); }), "");

    EXPECT_EQ(BannerOf([&] { Pass(sign, 5); }), "STOP SIGN FOLLOWED!");
    Pass(sign, 30);
    EXPECT_EQ(TakeBroken(), 0);
    // One payment of 20 for three passes that followed the linked entry, and no coins taken for
    // the sign missed at the start.
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins + 20);
}

TEST_F(RuleTest, OnlyTheStrictStopLineEndsTheLevelWithTheReviveSwitchOn) {
    GameConstants::isReviveOn = true;
    Pass(Make<OneWay>([](auto& rule) { rule.instantGameOver = true; }));
    EXPECT_EQ(Level().CurrentDamage(), 0);
    EXPECT_TRUE(Level().IsDriving());

    // The inner line is a child of the outer zone and is created in the setup callback, so this
    // pointer is usable once Make has returned.
    StopSign1* line = nullptr;
    auto& zone = Make<StopSign1>([&](StopSign1& outer) {
        line = &outer.Owner().AddChild("Line").Add<StopSign1>();
        line->isStopper = line->instantGameOver = true;
    });
    // The outer zone has to see the slow speed before the line is crossed. A slowest speed of 1
    // keeps the level going and 2 ends it, so the run with 2 must come last.
    for (float slowest : {1.f, 2.f}) {
        Enter(zone);
        Stay(zone, slowest);
        Pass(*line);
        Leave(zone);
        EXPECT_EQ(Level().IsDriving(), slowest == 1);
    }
}

TEST_F(RuleTest, SignalsJudgeOnlyCarsThatCrossTheirLineForwards) {
    auto& line = Make<TrafficSignalTrigger>([](auto& trigger) { trigger.SignalMessage = {false, "light"}; });
    // At a right angle to the car the line ignores it. The half turn below faces the line the
    // other way, and the same pass is then judged.
    line.Owner().SetRotation(Car().Owner().Rotation() * Euler(0, 90, 0));
    EXPECT_EQ(BannerOf([&] { Pass(line); }), "");
    line.Owner().Rotate({0, 180, 0});
    EXPECT_EQ(BannerOf([&] { Pass(line); }), "-LIGHT");
    line._signalType = SignalLight::YELLOW;
    EXPECT_EQ(BannerOf([&] { Pass(line); }), "LIGHT");
    EXPECT_EQ(TakeBroken(), 1);

    // The far volume judges a car only after the near one, which holds it as its detector, has
    // been passed. Passing the far one alone counts nothing.
    auto& beyond = Make<TrafficDetector>();
    auto& before = Make<TrafficDetector>([&](auto& volume) { volume.detect = true, volume.detector = beyond.Owner(); });
    Pass(beyond);
    EXPECT_EQ(TakeBroken(), 0);
    Pass(before);
    Pass(beyond);
    EXPECT_EQ(TakeBroken(), 1);
}

TEST_F(RuleTest, OneWayNamesTheFirstRuleThatAppliesOnceAndSparesCarsThatPassItsGuard) {
    // Most rows set two flags at once to fix their precedence: a zone with both keepRight and
    // isStopSign reports the keep-right reason, and isStopSign gives way to isTrafficSignal too.
    const std::pair<std::vector<bool OneWay::*>, std::string> rules[] = {
        {{&OneWay::isCentralLane, &OneWay::isDoNotPass}, "Central lane restrictions not followed!"},
        {{&OneWay::keepRight, &OneWay::isStopSign}, "Keep right not followed!"},
        {{&OneWay::isNoLeftTurnAcrossTracks}, "This is a Bikelane!"},
        {{&OneWay::isStopSign, &OneWay::isDontDriveonTracks}, "Don't Drive on Tracks!"},
        {{&OneWay::isStopSign, &OneWay::isTrafficSignal}, "Signal not followed!"},
    };
    for (const auto& [flags, reason] : rules) {
        auto& rule = Make<OneWay>();
        for (auto flag : flags) rule.*flag = true;
        // The guard is tied to the rule through the rule's owner. Entering it before the rule
        // spares the car for that visit, but the next pass without it is judged.
        auto& guard = Make<OneWay>([](auto& volume) { volume.isTrigger = true; }, &rule.Owner());
        Enter(guard);
        Enter(rule);
        Leave(guard);
        Leave(rule);
        EXPECT_EQ(TakeBroken(), 0);
        EXPECT_EQ(BannerOf([&] { Pass(rule); }), "-" + ToUpper(reason));
        Pass(rule);
        EXPECT_EQ(TakeBroken(), 1);
    }
}

TEST_F(RuleTest, TurnRestrictionHoldsFromItsDetectorToItsExitArea) {
    auto& detector = Make<TurnRestriction>();
    // Counting runs from the detector to the exit area. Both turns made in between count, and the
    // one after the exit does not, hence 2.
    auto& exit = Make<TurnRestriction>([](auto& area) { area.isExitArea = true; }, &detector.Owner());
    auto& turn = Make<OneWay>([&](auto& rule) { rule.isTurnRestriction = true, rule.myTurnDetector = detector; });
    Pass(detector);
    Pass(turn);
    Pass(turn);
    Pass(exit);
    Pass(turn);
    EXPECT_EQ(TakeBroken(), 2);
}

TEST_F(RuleTest, IndicatorsAreJudgedAgainstTheTurnAndGoingStraightOnIsPraised) {
    auto& box = Make<BlinkerReward>();
    auto& south = Make<TurnSubColliders>({}, &box.Owner());
    // Each arm names its neighbours as seen from itself. With south on the right of west, a car
    // that comes in from the south and leaves by the west has turned left.
    auto& west = Make<TurnSubColliders>([&](auto& arm) { arm.rightSide = south; }, &box.Owner());
    auto& north = Make<TurnSubColliders>([&](auto& arm) { arm.straightSide = south; }, &box.Owner());
    const auto cross = [&](TurnSubColliders& exit, bool left, bool right) {
        Car().isLeftBlinkerOn = left;
        Car().isRightBlinkerOn = right;
        // The order matters: the first arm entered is the origin, the second is the exit, and
        // leaving the box closes the crossing.
        return BannerOf([&] { Enter(south), Enter(box), Enter(exit), Leave(box); });
    };
    EXPECT_EQ(cross(west, true, false), "BLINKERS USED CORRECTLY!");
    EXPECT_EQ(cross(west, false, true), "-USE CORRECT BLINKERS AT CROSS ROADS!");
    EXPECT_EQ(cross(west, false, false), "-USE CORRECT BLINKERS AT CROSS ROADS!");

    std::string said;
    const Object listener;
    UIManager::ui->HideNotificationPanel();
    UIManager::ui->NotificationShown.Subscribe(&listener, [&](const std::string& words) { said = words; });
    const int coins = ScoreManager::GetCoinBalance();
    // Going straight on without indicators gives no banner. The praise arrives through the
    // notification panel instead, and brings no coins.
    EXPECT_EQ(cross(north, false, false), "");
    EXPECT_EQ(said, "BLINKERS USED CORRECTLY!");
    EXPECT_EQ(*QelGameConstants::SelectedInstructorMood, "Happy");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coins);
    EXPECT_EQ(TakeBroken(), 0);
}

TEST_F(RuleTest, TimedZonesWarnOncePerVisitWithoutCounting) {
    auto& zone = Make<EmergencySignal>();
    // The warning needs more than two seconds inside. The last visit of 1.8 seconds shows that
    // time from earlier visits is not carried over.
    for (float seconds : {1.8f, 2.2f, 1.8f}) {
        Enter(zone);
        RunFor(seconds);
        EXPECT_EQ(BannerOf([&] { Stay(zone); }), seconds > 2 ? "-EMERGENCY SIGNAL!" : "");
        EXPECT_EQ(BannerOf([&] { Stay(zone); }), "");
        Leave(zone);
    }
    // After 1.1 seconds the one-second life of this zone is over, so passing its place shows
    // nothing.
    auto& besideBus = Make<ColliderGeneric>([](auto& generic) { generic.selfDestroyTime = 1; });
    RunFor(1.1f);
    EXPECT_EQ(BannerOf([&] { Pass(besideBus); }), "");
    EXPECT_EQ(TakeBroken(), 0);
}

TEST_F(RuleTest, DoubleFineEndsWithItsLevel) {
    Enter(Make<DoubleFineZone>());
    EXPECT_EQ(*QelGameConstants::RoadSignsCoinsPenalty, 40);
    // Starting the next level must bring the penalty back from 40 to 20, otherwise the doubling
    // would leak into it.
    Begin();
    EXPECT_EQ(*QelGameConstants::RoadSignsCoinsPenalty, 20);
}

}  // namespace
}  // namespace tarnhill
