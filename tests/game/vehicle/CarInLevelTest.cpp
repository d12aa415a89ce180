/*
 * Plays a lesson with the real car and checks crashes, camera views, indicators, paint and the
 * fading of scenery in front of the camera. SetUp waits until the level's screen and the chase
 * camera are ready, since the tests use both at once. Crashes are made by Bump, which puts a thin
 * obstacle at the car's nose. Car() and Body() look up the car being driven, so tests that change
 * cars keep a reference to the first one.
 */
#include "content/cars/CarTemplate.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/level/rules/RuleTest.h"
#include "game/state/GameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/SwitchCar.h"
#include "game/vehicle/camera/CarCameras.h"
#include "game/vehicle/camera/ClearSight.h"
#include "game/vehicle/controls/Blinkers.h"

namespace tarnhill {
namespace {

using View = Cars::allCamPos;

/// The player's car in the fourth lesson, the first in which crashes count.
class CarInLevelTest : public RuleTest {
protected:
    void SetUp() override {
        RuleTest::SetUp();
        ASSERT_TRUE(
            RunUntil([] { return UIManager::ui->onScreenUIPanel->ActiveSelf() && CarCameras::instance->isCamReady; }));
        RunFor(2);
    }

    /// Pushes the car against something for a moment, then waits until `seconds` have passed.
    void Bump(float seconds, const std::string& tag = "") {
        SceneObject& obstacle = SceneObject::Create("Obstacle");
        obstacle.tag = tag;
        const auto& hull = Car().Owner().Find("Colliders/Lower")->Require<BoxCollider>();
        // Centres the plate on the front face of the hull: half the hull's length ahead of its
        // centre, turned with the car. It overlaps the hull at once, so the car need not move.
        obstacle.SetPose(
            {hull.Owner().TransformPoint(hull.center + kForward * hull.size.z / 2.f), Car().Owner().Rotation()});
        obstacle.Add<BoxCollider>(Vec3{1, 0.2f, 0.02f});
        Step(2);
        obstacle.Destroy();
        // The two frames of contact are part of `seconds`, so successive bumps start exactly that
        // far apart.
        RunFor(seconds - 2 * kFrameSeconds);
    }
    static Cars& Body() { return Car().Owner().Require<Cars>(); }
};

TEST_F(CarInLevelTest, EverySecondCrashCostsHealthUntilTheLevelIsLost) {
    Level().TakeDamage(Level().CurrentDamage() - 3);
    Bump(1.2f, Tags::kStreet);
    // The street contact before this costs nothing and does not count as the free crash, or the
    // first value would be 2. From 3, crashes two and four cost one each, and the sixth, against
    // an AI car, takes the last: three paid crashes in all.
    for (int health : {3, 2, 2, 1, 1}) {
        Bump(1.2f);
        EXPECT_EQ(Level().CurrentDamage(), health);
    }
    EXPECT_EQ(UIManager::ui->notificationTextCenter->text, UIManager::ui->OneMoreCrashNotificationText.FormatValue());
    EXPECT_TRUE(Level().IsDriving());
    Bump(0.1f, Tags::kAi);
    EXPECT_FALSE(Level().IsDriving());
    EXPECT_TRUE(Level().GotHitwithAi());
    EXPECT_EQ(*GameConstants::citydamage, 3);
}

TEST_F(CarInLevelTest, ContactsInQuickSuccessionAreOneCrash) {
    QelGameConstants::IsInGameDoubleDamageOn = 0;
    // Each contact restarts the wait. The fourth comes 1.2 s after the first, a gap that separates
    // crashes in the test above, yet still joins them because only 0.4 s passed since the third.
    // The next comes after 0.5 s and counts.
    for (float untilTheNext : {0.4f, 0.4f, 0.4f, 0.5f}) Bump(untilTheNext);
    EXPECT_EQ(*GameConstants::citydamage, 1);
    Bump(0.1f);
    EXPECT_EQ(*GameConstants::citydamage, 2);
}

TEST_F(CarInLevelTest, APedestrianEndsTheLevelEvenWithAFreeCrashInHand) {
    Bump(0.1f, Tags::kPedestrian);
    EXPECT_FALSE(Level().IsDriving());
    EXPECT_TRUE(*QelGameConstants::gameOverByPedestrian);
}

TEST_F(CarInLevelTest, CameraButtonCyclesTheViewsAndTheParkingViewTurnsRound) {
    CarCameras& chase = *CarCameras::instance;
    for (View view : {View::interior, View::bonet, View::normal, View::interior}) {
        chase.BackCam();
        Step();
        EXPECT_EQ(Body().currentCamPos, view);
        EXPECT_EQ(Body().body->Enabled(), view == View::normal);
        EXPECT_EQ(Body().interior->ActiveSelf(), view != View::normal);
        EXPECT_EQ(chase.Owner().IsWithin(Car().Owner()), view != View::normal);
    }
    EXPECT_EQ(Prefs::GetInt("cam"), 1);
    EXPECT_LT(Distance(chase.Owner().Position(), Body().interiorPoint->Position()), 1e-3f);

    // The first press from the interior view puts the camera ahead of the car (positive z), the
    // next behind it, the third ahead again. Three seconds let it swing round.
    for (float side : {1, -1, 1}) {
        chase.NormalCam();
        RunFor(3);
        EXPECT_GT(side * Car().Owner().InverseTransformPoint(chase.Owner().Position()).z, 5);
    }
    // From the parking view, the camera button goes to the normal view first and then resumes the
    // cycle.
    for (View view : {View::normal, View::interior}) {
        chase.BackCam();
        EXPECT_EQ(Body().currentCamPos, view);
    }
}

TEST_F(CarInLevelTest, ViewsBelongToTheDrivenCarAmongSeveral) {
    Cars& first = Body();
    SceneObject& second =
        Instantiate(CarTemplate(QelGameConstants::DefaultCar), Pose{Car().Owner().TransformPoint({0, 0, 8}), {}});
    auto& switcher = SceneObject::Create("Switch").Add<SwitchCar>();
    switcher.cars = {first.Owner(), second};
    switcher.counter = -1;
    Step(2);
    CarCameras::instance->BackCam();
    EXPECT_FALSE(first.body->Enabled());
    switcher.Switch();
    RunFor(1);
    // The interior view had hidden the first car's body and put the camera inside that car; the
    // switch must undo both.
    EXPECT_TRUE(first.body->Enabled());
    EXPECT_EQ(&Car().Owner(), &second);
    EXPECT_FALSE(CarCameras::instance->Owner().IsWithin(first.Owner()));
}

TEST_F(CarInLevelTest, IndicatorOfACarLeftBehindGoesOut) {
    VehicleControl& first = Car();
    Scenes::FindComponent<Blinkers>()->StartBlinker();
    ASSERT_TRUE(first.isLeftBlinkerOn || first.isRightBlinkerOn);
    Level().chagecarfortimetrial(
        Instantiate(CarTemplate(QelGameConstants::DefaultCar), Pose{first.Owner().TransformPoint({0, 0, 8}), {}}));
    // An indicator burns for about four seconds, and it has to run out although its car is no
    // longer driven.
    RunFor(4.1f);
    EXPECT_FALSE(first.isLeftBlinkerOn || first.isRightBlinkerOn);
}

TEST_F(CarInLevelTest, ChaseCameraDoesNotJudder) {
    RunFor(8);
    Car().CarAccelForward(1);
    RunFor(1.5f);
    std::vector<Vec3> places;
    for (int frame = 0; frame < 20; ++frame, Step()) places.push_back(Camera::Main()->Owner().Position());
    // Without this, a camera standing still would pass the check below.
    EXPECT_GT(Distance(places.front(), places.back()), 2);
    for (std::size_t i = 2; i < places.size(); ++i) {
        // Compares two successive frame-to-frame moves: smooth motion changes its step by less
        // than a centimetre.
        EXPECT_LT(Distance(places[i] - places[i - 1], places[i - 1] - places[i - 2]), 0.01f);
    }
}

TEST_F(CarInLevelTest, IndicatorsReplaceEachOtherAndGoOutByThemselves) {
    Blinkers* left = Scenes::FindComponent<Blinkers>();
    ASSERT_TRUE(left);
    // The search may return either side, so start from the left one.
    if (left->myType == BlinkerType::Right) left = left->otherBlinker;
    const auto lit = [] {
        EXPECT_EQ(Car().leftBlinker[0]->ActiveSelf(), Car().isLeftBlinkerOn);
        EXPECT_EQ(Car().rightBlinker[0]->ActiveSelf(), Car().isRightBlinkerOn);
        return std::pair(Car().isLeftBlinkerOn, Car().isRightBlinkerOn);
    };
    left->StartBlinker();
    RunFor(1);
    EXPECT_EQ(lit(), std::pair(true, false));
    left->otherBlinker->StartBlinker();
    // The left one started 4.8 s ago by now, so the right one still being lit shows that it runs
    // on its own time, which ends between 3.8 and 4.2 s.
    RunFor(3.8f);
    EXPECT_EQ(lit(), std::pair(false, true));
    RunFor(0.4f);
    EXPECT_EQ(lit(), std::pair(false, false));
}

TEST_F(CarInLevelTest, StoredPaintAndTheHalvedLimitApplyOncePerCar) {
    EXPECT_EQ(Car().carSetting.LimitForwardSpeed, 110);
    const Color teal{0, 0.5f, 0.5f};
    Body().SwitchColor(teal);
    Boot();
    Begin();
    EXPECT_EQ(Body().body->materials[Body().myMaterialNumInOrder]->color, teal);
    // The limit is already halved; halving it again on the second boot would give 55.
    EXPECT_EQ(Car().carSetting.LimitForwardSpeed, 110);
}

TEST_F(CarInLevelTest, SceneryThatHidesALargeVehicleFadesAndComesBack) {
    SceneObject& camera = CarCameras::instance->Owner();
    Body().isClearSightRequired = true;
    camera.Require<ClearSight>().SetEnabled(true);
    SceneObject& tree = SceneObject::Create("Tree");
    tree.layer = Layers::kProps;
    tree.SetPosition(camera.TransformPoint({0, 0, 2}));
    tree.Add<BoxCollider>(Vec3{2});
    const MaterialPtr leaves = Material::Lit();
    const auto& renderer = tree.Add<MeshRenderer>(Mesh::Cube(), leaves);
    RunFor(4);
    EXPECT_NEAR(renderer.materials[0]->color.a, 0.3f, 0.12f);
    tree.SetPosition({0, 100, 0});
    RunFor(1);
    // The very same material must be back, not a copy made opaque again.
    EXPECT_EQ(renderer.materials[0], leaves);
    EXPECT_FALSE(tree.Get<AutoTransparent>());
}

}  // namespace
}  // namespace tarnhill
