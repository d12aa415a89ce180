/*
 * Drives a complete car rig on a road through the real engine and checks the state that its
 * VehicleControl leaves on the wheels, the rigid body and the lights. The fixture builds the scene
 * and runs it for a moment, so a test body starts with `car` already live. Tests then press pedals
 * or write fields directly, advance time by single physics steps, by seconds or until a condition
 * holds, and read the result. The last two tests load scenes of their own, for several cars and
 * for a car given another model.
 */
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/CarRig.h"
#include "game/vehicle/PlayerCarIntegration.h"
#include "game/vehicle/SwitchCar.h"
#include "game/vehicle/effects/Skidmarks.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

class VehicleControlTest : public EngineTest {
protected:
    VehicleControlTest() {
        LoadScene([this](Scene& scene) {
            AddRoad(scene);
            car = MakeCarRig(scene.Add("Car"));
        });
        // Time has to pass before the test body, which therefore never sees the car in its first
        // frame.
        RunFor(1.01f);
    }

    void PhysicsStep() { GetEngine().Step(Time::kPhysicsStep); }
    // The values are for consecutive physics steps, one step before each check, so a list also
    // fixes how fast `accel` changes. Nothing else may step the engine between two values.
    void ExpectAccel(std::initializer_list<float> steps) {
        for (float expected : steps) {
            PhysicsStep();
            EXPECT_NEAR(car->accel, expected, 1e-5f);
        }
    }
    WheelCollider& Wheel(int index) const { return *car->wheels[index].collider; }

    Ref<VehicleControl> car;
};

// The pedal is at 1 at once, but `accel` climbs by 0.45 a step: 0.45, 0.9, then 1, because the
// 1.35 of a third full step is held at 1. The torque lags as well: 648 after the first step and
// 648 * 1.9 = 1231.2 after the second.
TEST_F(VehicleControlTest, ThrottleEasesInAndTorqueBuildsUp) {
    // This is a global setting and not part of the car. The drag test below doesn't set it, so it
    // depends on the value that it finds.
    QelGameConstants::ABSOn = false;
    car->CarAccelForward(1);
    ExpectAccel({0.45f});
    EXPECT_EQ(car->currentGear, 1);
    EXPECT_FLOAT_EQ(Wheel(0).motorTorque, 648);
    ExpectAccel({0.9f});
    EXPECT_FLOAT_EQ(Wheel(0).motorTorque, 648 * 1.9f);
    ExpectAccel({1, 1});
}

// The same pedal gives two results. From rest `accel` rises to a steady 1 and the car backs away;
// in third gear it alternates between -0.75 and 0 from step to step, until the car has slowed
// enough to reach gear 0, the one with the reverse lights on.
TEST_F(VehicleControlTest, BrakePedalPulsesGoingForwardAndIsSteadyInReverse) {
    QelGameConstants::ABSOn = false;
    car->CarAccelBack(-1);
    ExpectAccel({0.75f, 1, 1});
    car->CarAccelBack(0);
    car->CarAccelForward(1);
    ASSERT_TRUE(RunUntil([&] { return car->currentGear == 3; }));
    car->CarAccelForward(0);
    // The pulses are counted from `accel` at exactly 0. Without this wait the throttle's remainder
    // would shift the first values.
    ASSERT_TRUE(RunUntil([&] { return car->accel == 0; }));
    // With neither pedal down the car doesn't roll freely: the front wheel keeps a brake torque of
    // 1000.
    EXPECT_EQ(Wheel(0).brakeTorque, 1000);
    car->CarAccelBack(-1);
    ExpectAccel({-0.75f, 0, -0.75f, 0});
    ASSERT_TRUE(RunUntil([&] { return car->currentGear == 0; }));
    EXPECT_TRUE(car->reverseLights[0]->ActiveSelf());
}

TEST_F(VehicleControlTest, AbsDragsACarThatSteersHardAtSpeed) {
    car->CarAccelForward(1);
    ASSERT_TRUE(RunUntil([&] { return car->speed > 120; }));
    car->CarSteer(1);
    car->CarAccelForward(0);
    // Writing the fields skips the easing, so the hard turn is at full strength in the very next
    // step although the throttle was released just before.
    car->accel = car->steer = 1;
    ExpectAccel({1, 1, 1});
    EXPECT_EQ(car->myRigidbody->drag, 1.5f);
    // The drag is temporary. It must be back to 0 before the limit of 2 runs out, and by then the
    // car has dropped from over 120 to below 49.5.
    ASSERT_TRUE(RunUntil([&] { return car->myRigidbody->drag == 0; }, 2));
    EXPECT_LT(car->speed, 49.5f);
}

TEST_F(VehicleControlTest, HandbrakeActsOnTheBackWheelsAndSlowsTheSteering) {
    car->CarAccelForward(1);
    RunFor(1);
    car->CarHandBrake(true);
    // Both steering values start out equal at 0.1, so that the single step below shows the slowed
    // steering alone: an angle of 2.5 * 0.02 = 0.05.
    car->steerAmount = car->steer = 0.1f;
    PhysicsStep();
    EXPECT_EQ(Wheel(0).brakeTorque, 0);
    EXPECT_EQ(Wheel(2).brakeTorque, 8000);
    EXPECT_NEAR(Wheel(0).steerAngle, 2.5f * 0.02f, 1e-4f);
}

// Gear 0 stands for two positions, told apart by `NeutralGear`: neutral when it is true and
// reverse when it is false. That is why the last three rows stay at 0 while the flag flips.
TEST_F(VehicleControlTest, GearboxWithoutAutomaticGoesThroughNeutralAndLocksAfterAChange) {
    car->carSetting.automaticGear = false;
    car->NeutralGear = true;
    struct Change {
        float wait;
        bool up;
        int gear;
        bool neutral;
    };
    // The rows run on one car, so each starts from the state that the row before left, and refused
    // changes don't restart the lock. After the first change, 0.9 is too early to shift up again,
    // but 0.9 + 0.2 = 1.1 is enough. Shifting down is refused after 0.03 and accepted after 0.03 +
    // 0.2 = 0.23.
    for (auto [wait, up, gear, neutral] : {Change{0, true, 1, false},
                                           {0.9f, true, 1, false},
                                           {0.2f, true, 2, false},
                                           {1.1f, false, 1, false},
                                           {0.03f, false, 1, false},
                                           {0.2f, false, 0, true},
                                           {0.2f, false, 0, false},
                                           {0.2f, true, 0, true}}) {
        RunFor(wait);
        up ? car->ShiftUp() : car->ShiftDown();
        EXPECT_EQ(std::pair(car->currentGear, car->NeutralGear), std::pair(gear, neutral)) << wait;
    }
}

TEST_F(VehicleControlTest, BoostDrainsItsChargeAndRefills) {
    car->CarAccelForward(1);
    // The boost is tried on a car that is already moving in second gear or higher, not on one
    // pulling away.
    ASSERT_TRUE(RunUntil([&] { return car->speed > 60 && car->currentGear >= 2; }));
    car->CarShift(true);
    RunFor(1);
    EXPECT_NEAR(car->powerShift, 60, 1);
    car->CarShift(false);
    RunFor(1);
    // One second without boost brings back about 20, from 60 to 80. The tolerance is wider here
    // because the error of the first reading carries over.
    EXPECT_NEAR(car->powerShift, 80, 1.5f);
}

TEST_F(VehicleControlTest, StoppedCarIsMovedByHandAndDrivesOnAfterwards) {
    car->CarAccelForward(1);
    RunFor(1);
    car->StopVehicle();
    car->MoveVehicleToPosition({5, 0, 5});
    // The forward pedal is never released, so an `accel` of 0 and a position that matches exactly
    // after a second show that the stop outranks the pedal and that nothing drifts.
    RunFor(1);
    EXPECT_EQ(car->Owner().Position(), (Vec3{5, 0, 5}));
    EXPECT_EQ(car->accel, 0);
    car->StartVehicle();
    RunFor(2);
    EXPECT_GT(car->Owner().Position().z, 8);
}

TEST_F(VehicleControlTest, BeamsCycleThroughDippedAndMain) {
    // Each pair is dipped, then main, after one more toggle: dipped alone, main alone, then both
    // off.
    for (auto lit : {std::pair{true, false}, {false, true}, {false, false}}) {
        car->ToggleUpperDipper();
        EXPECT_EQ(std::pair(car->dipperLights->ActiveSelf(), car->headLights[0]->ActiveSelf()), lit);
    }
}

TEST_F(VehicleControlTest, SkidMarksFollowASlideAndTheOldestGiveWay) {
    SceneObject& object = SceneObject::Create("Marks");
    const auto& renderer = object.Add<MeshRenderer>();
    auto& marks = object.Add<Skidmarks>();
    RunFor(0.5f);
    EXPECT_EQ(renderer.mesh->Data().TriangleCount(), 0);
    // The car faces along z, so a velocity along x is a pure sideways slide, and the marks have to
    // spread in x.
    car->myRigidbody->velocity = {6, 0, 0};
    RunFor(2);
    EXPECT_GT(renderer.mesh->GetBounds().Size().x, 2);

    EXPECT_EQ(marks.AddSkidMark({}, kUp, -0.1f, -1), Skidmarks::kNoMark);
    int last = Skidmarks::kNoMark;
    // Each call passes the previous mark's index, which joins the marks into one strip with two
    // triangles per joint. After 1030 marks 1022 joints remain, so the oldest were overwritten.
    // The strip lies at x = 100, so a minimum above 99 proves that the car's own marks near the
    // origin are gone too. The strength of 1.7 ends as an alpha of 1.
    for (int i = 0; i < 1030; ++i) last = marks.AddSkidMark({100, 0, i}, kUp, 1.7f, last);
    Step();
    EXPECT_EQ(renderer.mesh->Data().TriangleCount(), 2 * 1022);
    EXPECT_GT(renderer.mesh->GetBounds().min.x, 99);
    EXPECT_EQ(renderer.mesh->Data().vertices[0].color.a, 1);
}

TEST_F(VehicleControlTest, OnlyTheSwitchedToCarMoves) {
    Ref<SwitchCar> switcher;
    LoadScene([&](Scene& scene) {
        AddRoad(scene);
        switcher = scene.Add("Switch").Add<SwitchCar>();
        switcher->counter = -1;
        for (float x : {0, 10}) {
            VehicleControl& vehicle = MakeCarRig(scene.Add("Car", {x, 0, 0}));
            // Both cars have the pedal down from the start, so whether one moves depends on the
            // switcher alone.
            vehicle.CarAccelForward(1);
            switcher->cars.push_back(vehicle.Owner());
        }
    });
    RunFor(2);
    EXPECT_GT(switcher->cars[0]->Position().z, 3);
    EXPECT_EQ(switcher->cars[1]->Position().z, 0);
    switcher->Switch();
    Step();
    // The position is taken one step after the switch, when the first car has already been
    // stopped, so that it can be compared exactly later.
    const Vec3 left = switcher->cars[0]->Position();
    RunFor(2);
    EXPECT_EQ(switcher->cars[0]->Position(), left);
    EXPECT_GT(switcher->cars[1]->Position().z, 3);
}

TEST_F(VehicleControlTest, GraftedCarDrivesOnTheNewModelsWheels) {
    Ref<SceneObject> model, newWheel, newLamp;
    LoadScene([&](Scene& scene) {
        AddRoad(scene);
        model = scene.Add("Model");
        AddCarParts(*model);
        // The new parts are looked up while the model still exists. Grafting destroys the model
        // but moves its parts to the rig, so these references stay valid and identify them
        // afterwards.
        newWheel = model->Find("Wheels/BackLeft");
        newLamp = model->Find("Body/Blinkers/right");
        SceneObject& rig = scene.Add("Rig");
        rig.Add<PlayerCarIntegration>().newCar = model;
        car = MakeCarRig(rig);
    });
    RunFor(1.5f);
    EXPECT_FALSE(model);
    EXPECT_FALSE(car->Sibling<PlayerCarIntegration>());
    EXPECT_EQ(car->wheels[3].wheel.Get(), newWheel.Get());
    EXPECT_EQ(car->rightBlinker.at(0).Get(), newLamp.Get());
    EXPECT_TRUE(car->Owner().Find("Body/Headlights"));
    car->CarAccelForward(1);
    RunFor(2);
    EXPECT_GT(newWheel->Position().z, 2);
}

}  // namespace
}  // namespace tarnhill
