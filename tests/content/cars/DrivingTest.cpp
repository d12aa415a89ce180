/*
 * Drives each source car over a flat street and judges it by speed, gear, position and tilt. The
 * fixture loads the scene, lets the car settle for a second and records its worst tilt and the
 * range of its positions after every frame. The tests then set pedals and steering, which stay as
 * they are until the next call, so the order of the steps matters. Many checks rely on a pedal
 * that an earlier helper left pressed.
 */
#include <deque>

#include "content/services/CarPackages.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/Layers.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

/// Every car on the real physics, driven only through its pedals and steering.
class DrivingTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    DrivingTest() {
        LoadScene([this](Scene& scene) {
            SceneObject& ground = scene.Add("Ground");
            ground.tag = Tags::kStreet;
            ground.Add<PlaneCollider>();
            car = Instantiate(SourceCarTemplate(GetParam())).Require<VehicleControl>();
        });
        // The recording starts before the settling second, so a limit checked at the end of a test
        // covers the drop onto the wheels too.
        afterFrame.Subscribe(&subscriptions, [this] {
            worstTilt = std::max(worstTilt, Angle(car->Owner().Up(), kUp));
            heights.Include(car->Owner().Position());
        });
        RunFor(1);
    }

    Vec3 Position() const { return car->Owner().Position(); }
    float ForwardSpeed() const {
        // The velocity is turned into the car's own axes, so the result is negative when it rolls
        // backwards, whichever way it faces.
        return car->Owner().InverseTransformDirection(car->myRigidbody->velocity).z *
               VehicleControl::kSpeedPerMetrePerSecond;
    }
    void Pedals(float accelerator, float brake) {
        car->CarAccelForward(accelerator);
        // A brake of 0 is passed on only when the car still holds an earlier press. Otherwise the
        // accelerator is used alone.
        if (brake != 0 || car->accelBack != 0) car->CarAccelBack(-brake);
    }
    void AccelerateTo(float speed) {
        Pedals(1, 0);
        // A failed ASSERT leaves only this helper. The calling test goes on with whatever speed
        // was reached.
        ASSERT_TRUE(RunUntil([&] { return car->speed >= speed; }, 25)) << "reached only " << car->speed;
    }
    // A speed below 1 counts as rest. The brake is still pressed on return.
    bool BrakesToRestWithin(float seconds) {
        Pedals(0, 1);
        return RunUntil([&] { return car->speed < 1; }, seconds);
    }
    void AddBlockAhead(Vec3 size, float heading) {
        SceneObject& block = Scenes::Active().Add("Block", Flat(Position()) + kForward * 25.f, Euler(0, heading, 0));
        // The box is shifted up by half its height and forward by half its depth. It thus stands
        // on the ground, and its near face passes through the point 25 m ahead at any heading.
        block.Add<BoxCollider>(size, Vec3{0, size.y / 2, size.z / 2});
    }

    Ref<VehicleControl> car;
    float worstTilt = 0;
    Bounds heights;
};

TEST_P(DrivingTest, StandsStillAtTheHeightItWasModelledAt) {
    const Vec3 start = Position();
    RunFor(60);
    EXPECT_LT(Distance(Position(), start), 0.01f);
    EXPECT_LT(heights.Size().y, 0.03f);
    EXPECT_NEAR(start.y, 0, 0.01f);
    // A wheel that just touches the ground at height 0 has its centre exactly one radius up.
    for (const WheelComponent& wheel : car->wheels)
        EXPECT_NEAR(wheel.wheel->Position().y, wheel.collider->radius, 0.01f);
}

TEST_P(DrivingTest, AutomaticDrivesOffChangesGearStopsAndReverses) {
    AccelerateTo(70);
    EXPECT_GE(car->currentGear, 2);
    EXPECT_LT(std::abs(Position().x), 0.1f);
    EXPECT_TRUE(BrakesToRestWithin(6));
    // The brake is still held from the line above. In automatic that engages reverse once the car
    // has stopped, so gear 0 and the backward limit are expected.
    RunFor(5);
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_NEAR(ForwardSpeed(), -car->carSetting.LimitBackwardSpeed, 2);
    Pedals(1, 0);
    EXPECT_TRUE(RunUntil([&] { return ForwardSpeed() > 10; }, 6));
}

TEST_P(DrivingTest, ManualReversesOnlyByTheLever) {
    QelGameConstants::IsManualTransmission = true;
    // The car was created before the setting changed, so it has to be told to take it up.
    car->UpdateManualDrive();
    AccelerateTo(70);
    EXPECT_GE(car->currentGear, 2);
    EXPECT_TRUE(BrakesToRestWithin(6));
    // With the brake held just as in the automatic test, a manual car must stay at rest.
    RunFor(3);
    EXPECT_LT(car->speed, 0.1f);

    Pedals(0, 0);
    car->ReverGearOn(true);
    Pedals(1, 0);
    RunFor(5);
    EXPECT_NEAR(ForwardSpeed(), -car->carSetting.LimitBackwardSpeed, 2);
    EXPECT_TRUE(BrakesToRestWithin(3));
}

TEST_P(DrivingTest, StaysUprightAtFullLock) {
    for (bool abs : {true, false}) {
        QelGameConstants::ABSOn = abs;
        for (float speed : {30.f, 80.f}) {
            // The last swing left the wheels at full lock, so they are straightened before the
            // next run-up.
            car->CarSteer(0);
            AccelerateTo(speed);
            for (float lock : {1.f, -1.f, 1.f}) {
                car->CarSteer(lock);
                RunFor(2);
            }
            EXPECT_TRUE(BrakesToRestWithin(10));
        }
    }
    EXPECT_LT(worstTilt, 12);
}

TEST_P(DrivingTest, ClimbsAKerbWithoutBeingLaunched) {
    AccelerateTo(60);
    // The 15 cm slab is turned by 20 degrees, so the front wheels meet it one after the other. It
    // is 300 m deep, which keeps the car on top for the height check.
    AddBlockAhead({200, 0.15f, 300}, 20);
    RunFor(4);
    EXPECT_GT(car->speed, 60);
    EXPECT_NEAR(Position().y, 0.15f, 0.03f);
    EXPECT_LT(heights.max.y, 0.3f);
    EXPECT_LT(worstTilt, 10);
}

TEST_P(DrivingTest, WallsStopItWithoutLaunchingIt) {
    for (float heading : {0.f, 50.f}) {
        // The second run starts at x = 1000, well clear of the first wall, which ends about 50 m
        // from the centre.
        car->Owner().SetPose({{heading * 20, 0, 0}, {}});
        car->myRigidbody->Halt();
        AccelerateTo(80);
        AddBlockAhead({100, 6, 0.3f}, heading);
        const Vec3 onWall = Position() + kForward * 25.f;
        RunFor(2.5f);
        // The product is negative while the car is on the near side of the wall's face and turns
        // positive once it has passed through.
        EXPECT_LT(Dot(Position() - onWall, HeadingDirection(heading)), 0) << "went through";
        Pedals(0, 0);
        RunFor(10);
    }
    EXPECT_GT(heights.min.y, -0.25f);
    EXPECT_LT(heights.max.y, 0.7f);
    EXPECT_LT(worstTilt, 25);
}

TEST_P(DrivingTest, TappingThePedalHoldsThirty) {
    constexpr std::size_t kReactionFrames = 9;
    // The pedal follows the speed of nine frames ago, like a driver who reacts late. The queue
    // starts with zeros, so the car accelerates at first.
    std::deque<float> seen(kReactionFrames, 0);
    float worstError = 0;
    bool hasArrived = false;
    for (int frame = 0; frame < 30 / kFrameSeconds; ++frame) {
        Pedals(seen.front() < 30, 0);
        seen.pop_front();
        Step();
        seen.push_back(car->speed);
        hasArrived |= car->speed >= 30;
        // Errors count only after the first arrival at 30, since the run-up from rest would
        // otherwise be the worst one.
        if (hasArrived) worstError = std::max(worstError, std::abs(car->speed - 30));
    }
    EXPECT_TRUE(hasArrived);
    EXPECT_LT(worstError, 6);
}

TEST_P(DrivingTest, BrakesWhileSteeringAlsoWithTheLimitHalved) {
    for (int halvings : {0, 1}) {
        // The first pass divides by 1 and leaves the limit alone, and the second divides by 2.
        car->carSetting.LimitForwardSpeed /= 1 + halvings;
        car->CarSteer(0);
        AccelerateTo(35);
        car->CarSteer(1);
        RunFor(0.2f);
        EXPECT_TRUE(BrakesToRestWithin(5)) << halvings;
    }
}

TEST_P(DrivingTest, SlidesWideOfABendOnLowGrip) {
    const float grip = car->carSetting.stiffness;
    // By how many degrees the car's path turns in a bend that asks for about 0.8 g.
    const auto turnOn = [&](float stiffness) {
        car->CarSteer(0);
        // Both runs gather speed on full grip, so only the bend itself differs.
        car->carSetting.stiffness = grip;
        AccelerateTo(30);
        const Vec3 before = car->myRigidbody->velocity;
        car->carSetting.stiffness = stiffness;
        const float wheelbase = car->wheels[0].startPos.z - car->wheels[2].startPos.z;
        // Steering in proportion to the wheelbase gives every car a bend of about the same radius.
        // A wheelbase of 2.5 m asks for 8 degrees, which is a radius of about 18 m. Dividing by
        // maxSteer turns the angle into a share of full lock.
        car->CarSteer(wheelbase * 3.2f / car->wheels[0].maxSteer);
        RunFor(1.5f);
        const float turn = Angle(before, car->myRigidbody->velocity);
        BrakesToRestWithin(10);
        return turn;
    };
    const float gripping = turnOn(grip);
    // The floor of 45 degrees keeps the comparison below from being passed by a car that hardly
    // turns at all.
    EXPECT_GT(gripping, 45);
    EXPECT_LT(turnOn(0.5f), gripping / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryCar, DrivingTest, testing::ValuesIn(SourceCarNames()),
                         [](const auto& car) { return car.param; });

}  // namespace
}  // namespace tarnhill
