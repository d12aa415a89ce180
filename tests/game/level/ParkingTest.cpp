/*
 * Sets a car down in purpose-built yards and checks when a parking spot counts as done and what
 * follows. PlayYard() registers a scene made from a list of spots and starts level 1 in it;
 * PutCar() then places the car and lets time pass, so that the spot can judge it. Spots lie along
 * z from the start at kYard and have to be finished in list order.
 */
#include "content/parking/LevelFrame.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Layers.h"
#include "game/level/LevelTest.h"
#include "game/level/character/InGameCharacterSettings.h"
#include "game/level/character/VehicleCharacterSettings.h"
#include "game/level/parking/MainParker.h"
#include "game/level/sequence/LevelDataManager.h"

namespace tarnhill {
namespace {

/// An empty yard high above the town.
constexpr Vec3 kYard{0, 300, 0};

class ParkingTest : public LevelTest {
protected:
    static SpotPlan Spot(SpotKind kind, float z, float heading = 0, ParkingType action = ParkingType::NONE) {
        return {.kind = kind, .position = kYard + kForward * z, .heading = heading, .action = action};
    }
    static SpotPlan Finish(float z) { return Spot(SpotKind::Forward, z, 0, ParkingType::EXIT); }
    // A finished spot is one whose component has been disabled. Numbers follow the list given to
    // PlayYard(), from 0.
    static bool IsDone(int number) { return !Level().allParkings.at(number)->Enabled(); }
    static InGameCharacterSettings& Rig() { return *VehicleCharacterSettings::instance->_characterManager; }

    // The counter gives each call its own scene name, "Yard1", then "Yard2", so one test can build
    // several yards.
    void PlayYard(std::vector<SpotPlan> spots, bool passengers = false) {
        const std::string name = "Yard" + std::to_string(++yards);
        // Has to be set before Play(1), which then loads the yard as level 1.
        LevelDataManager::instance->LevelScene = name;
        const LevelFramePlan plan{
            .startPosition = kYard, .spots = std::move(spots), .pages = {"Yard", {"Park."}}, .passengers = passengers};
        // The plan is captured by value because the registration outlives this call.
        Scenes::Register(name, [plan](Scene& scene) {
            // The ground is 1 thick and centred half a unit down, so its top lies exactly at
            // kYard's height.
            SceneObject& ground = scene.Add("Ground", kYard - kUp * 0.5f);
            ground.tag = Tags::kStreet;
            ground.layer = Layers::kGround;
            ground.Add<BoxCollider>(Vec3{60, 1, 300});
            BuildLevelFrame(scene, plan);
        });
        Play(1);
    }

    // x and z count from kYard, while the height is kept so that the car stays on its wheels.
    // Halt() removes speed left from earlier moves; with 0 seconds the caller can set a new speed
    // before time runs.
    void PutCar(float x, float z, float heading = 0, float seconds = 1.5f) {
        Car().Owner().SetPose({{kYard.x + x, Car().Owner().Position().y, kYard.z + z}, Euler(0, heading, 0)});
        Level().myCarRigidbody->Halt();
        RunFor(seconds);
    }

    int yards = 0;
};

TEST_F(ParkingTest, SpotsCountInOrderAndABayOnlyWithTheCarAtRestOverIt) {
    PlayYard({Spot(SpotKind::Checkpoint, 20), Finish(40)});
    // The car is in the second spot while the first is still open, so it must not count.
    PutCar(0, 40);
    EXPECT_FALSE(IsDone(1));
    PutCar(0, 20);
    EXPECT_TRUE(IsDone(0));

    // The vectors hold x, z and heading, not a point: too far to the side, 2 short, and turned
    // across the bay.
    for (const Vec3& miss : {Vec3{1.2f, 40, 0}, Vec3{0, 38, 0}, Vec3{0, 40, 90}}) PutCar(miss.x, miss.y, miss.z);
    // At 8 units a second for 1.5 seconds the car can roll up to 12 units, from 36 across the bay
    // at 40, so it is over the bay but not at rest.
    PutCar(0, 36, 0, 0.1f);
    Level().myCarRigidbody->velocity = kForward * 8.f;
    RunFor(1.5f);
    EXPECT_FALSE(IsDone(1));

    PutCar(0.3f, 40.5f, 5);
    EXPECT_TRUE(GamePlayManager::gameOver && QelGameConstants::Level_win_lose);
    // In the car's own space a negative x lies to its left.
    EXPECT_LT(Car().Owner().InverseTransformPoint(Rig().GetCharacterPosition()).x, -0.5f) << "the driver's door";
    player.WaitFor("InterimScreen");
}

TEST_F(ParkingTest, ACarAtRestPartlyInABayIsToldWhatIsOut) {
    PlayYard({Finish(40)});
    const std::pair<Vec2, const char*> misses[] = {
        {{0, 38}, "BACK IS OUT"}, {{0, 42}, "FRONT IS OUT"}, {{1.2f, 40}, "RIGHT SIDE IS OUT"}};
    for (const auto& [place, advice] : misses) {
        // Takes the car out of the bay, so that each miss is a new arrival.
        PutCar(0, 20);
        PutCar(place.x, place.y);
        EXPECT_TRUE(ScreenReader::Shows(advice)) << advice;
    }
}

TEST_F(ParkingTest, ACarThatOvershootsAStopGateIsCalledBack) {
    PlayYard({Spot(SpotKind::StopPoint, 20), Finish(60)});
    // From 19 at speed 12 the car can reach 37 at most: past the gate at 20, well short of the
    // finish at 60.
    PutCar(0, 19, 0, 0);
    Level().myCarRigidbody->velocity = kForward * 12.f;
    RunFor(1.5f);
    EXPECT_FALSE(IsDone(0));
    EXPECT_TRUE(ScreenReader::Shows("TOO FAR"));

    PutCar(0, 20, 0, 10);
    EXPECT_TRUE(IsDone(0));
    PutCar(0, 30);
    EXPECT_FALSE(ScreenReader::Shows("TOO FAR"));
}

TEST_F(ParkingTest, AReverseBayWantsTheRightHeadingWhicheverWayItLies) {
    for (bool lenient : {false, true}) {
        std::vector<SpotPlan> spots;
        for (float heading : {5.f, 44.f, 90.f, 134.f, 180.f, 226.f, 270.f, 350.f}) {
            // The list's size before the push spaces the bays 12 apart: 12, 24 and so on up to 96.
            spots.push_back(Spot(SpotKind::Reverse, 12 + 12.f * spots.size(), heading));
            spots.back().lenient = lenient;
        }
        // Never driven to. It keeps the level from being won when the last bay is done.
        spots.push_back(Spot(SpotKind::Checkpoint, -30));
        PlayYard(spots);
        for (int number = 0; number + 1 < std::ssize(spots); ++number) {
            const SpotPlan& bay = spots[number];
            SCOPED_TRACE(testing::Message() << "heading " << bay.heading << (lenient ? ", lenient" : ""));
            // Nose and tail swapped: a bay at heading 5 gets the car at 185, which must be
            // refused.
            PutCar(0, bay.position.z, bay.heading + 180);
            EXPECT_FALSE(IsDone(number));
            EXPECT_TRUE(ScreenReader::Shows("PARK IN REVERSE ONLY"));
            PutCar(15, bay.position.z, 0, 5);
            // Nine degrees off still counts, in strict and lenient bays alike: for heading 5 the
            // car stands at -4.
            PutCar(0, bay.position.z, bay.heading - 9);
            ASSERT_TRUE(IsDone(number));
        }
    }
}

TEST_F(ParkingTest, AnAutoParkBayFinishesTheJobAndGivesTheCarBack) {
    PlayYard({Spot(SpotKind::AutoPark, 10), Spot(SpotKind::Checkpoint, 90)});
    PutCar(0.8f, 0);
    player.Hold("Accelerator", 4);
    ASSERT_TRUE(RunUntil([] { return IsDone(0); }, 15));
    // kYard has z 0, so world z compares directly with the spot's 10.
    EXPECT_NEAR(Car().Owner().Position().z, 10, 0.6f);
    ExpectDrivable();
}

TEST_F(ParkingTest, PassengersWaitOnTheKerbGetInAndAreLetOut) {
    // The level before was won, which must not make the first exit end this one.
    QelGameConstants::Level_win_lose = true;
    // Only the second exit is the last spot, so the stop at 60 must let passengers out and leave
    // the level running.
    PlayYard(
        {Spot(SpotKind::Checkpoint, 15), Spot(SpotKind::Parallel, 30, 0, ParkingType::ENTER), Finish(60), Finish(100)},
        true);
    PutCar(0, 15);
    ASSERT_TRUE(Rig().isWaitingAtPark);
    EXPECT_LT(Distance(Rig().RigRoot().Position(), kYard + Vec3{2.4f, 0, 30}), 0.3f);
    for (float z : {30.f, 60.f}) {
        PutCar(0, z);
        EXPECT_FALSE(ControlsShown());
        RunFor(10);
        ASSERT_TRUE(GamePlayManager::gameManager);
        EXPECT_EQ(Rig().RigRoot().Parent(), &Car().Owner());
        ExpectDrivable();
    }
    PutCar(0, 100);
    player.WaitFor("InterimScreen");
}

TEST_F(ParkingTest, AWinAwayFromAnExitStillLeadsOn) {
    // The only spot has no parking action, so the win comes without an exit.
    PlayYard({Spot(SpotKind::Checkpoint, 8)});
    player.HoldKey(Key::Up, 4);
    EXPECT_TRUE(*GamePlayManager::gameOver);
    player.WaitFor("InterimScreen");
}

TEST_F(ParkingTest, ARivalInTheBayLosesTheLevel) {
    SpotPlan bay = Finish(30);
    bay.raced = true;
    PlayYard({bay});
    SceneObject& rival = Scenes::Active().Add("Rival", bay.position + kUp);
    rival.tag = Tags::kRivalCar;
    rival.layer = Layers::kTraffic;
    rival.Add<BoxCollider>(Vec3{2, 1, 4});
    AddKinematicBody(rival);
    // The rival may sit in the bay for 1.6 seconds without effect; by 2.1 seconds the level is
    // lost.
    RunFor(1.6f);
    EXPECT_TRUE(Level().IsDriving());
    RunFor(0.5f);
    EXPECT_EQ(Level().CurrentGameState(), AllGameStates::REVIVE);
}

}  // namespace
}  // namespace tarnhill
