/*
 * Checks three timed or triggered signals by the animator state they leave: a traffic light, a
 * rail crossing and a gate barrier. The models are bare animators whose states are entered through
 * triggers of the same names, and cars are tagged colliders handed straight to the trigger
 * callbacks, so no physics contact is needed. Time then runs on and the state is read by name.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/vehicle/signals/Gates.h"
#include "game/vehicle/signals/Railway.h"
#include "game/vehicle/signals/TrafficSignal.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

class SignalsTest : public EngineTest {
protected:
    /// Each state is also reached by a trigger of its name.
    static Animator& Animated(std::initializer_list<const char*> states) {
        auto controller = std::make_shared<AnimatorController>();
        for (const char* state : states) {
            controller->AddState(state);
            controller->OnTrigger(state, state);
        }
        return SceneObject::Create("Model").Add<Animator>(controller);
    }

    static Collider& Car() {
        SceneObject& car = SceneObject::Create("Car");
        car.tag = Tags::kCar;
        return car.Add<BoxCollider>();
    }
};

TEST_F(SignalsTest, TrafficLightRunsOnePass) {
    Animator& light = Animated({"Red", "Yellow", "Green"});
    auto& signal = light.Owner().Add<TrafficSignal>();
    signal.RedLightTime = 2;
    signal.YellowLightTime = 1;
    signal.GreenLightTime = 2;
    signal.StartSignal();
    RunFor(0.5f);
    // The first sample is at 0.5 seconds and the others follow a second apart, so none falls on a
    // change. Red covers 0.5 and 1.5, yellow 2.5, green 3.5 and 4.5, and red is back from 5.5. The
    // four reds at the end show that the cycle doesn't repeat.
    for (const char* state : {"Red", "Red", "Yellow", "Green", "Green", "Red", "Red", "Red", "Red"}) {
        EXPECT_EQ(light.CurrentState(), state);
        RunFor(1);
    }
}

TEST_F(SignalsTest, RailCrossingClosesForItsTrainAndReopensWhenItIsGone) {
    Animator& barrier = Animated({"barrierUp", "barrierDown"});
    SceneObject& red = SceneObject::Create("Red");
    SceneObject& green = SceneObject::Create("Green");
    auto& crossing = SceneObject::Create("Crossing").Add<TriggerRailwayCrossing>();
    crossing.Owner().tag = Tags::kRailCrossingTrigger2;
    // The train needs no parts here: its builder adds nothing, and the test finds it by name.
    crossing.template_Train_2 = {"Second Train", [](SceneObject&) {}};
    crossing.railCrossingBarrierAnim = {barrier};
    crossing.redLights_RailCrossing = {red};
    crossing.greenLights_RailCrossing = {green};

    crossing.OnTriggerEnter(Car());
    for (bool closed : {true, false}) {
        // The waits add up. The crossing is still closed with its train present at 8.5 seconds,
        // and at 9.5 the train is gone and everything is reversed.
        RunFor(closed ? 8.5f : 1);
        EXPECT_EQ(barrier.CurrentState(), closed ? "barrierDown" : "barrierUp");
        EXPECT_EQ(Scenes::Find("Second Train") != nullptr, closed);
        EXPECT_EQ(red.ActiveSelf(), closed);
        EXPECT_EQ(green.ActiveSelf(), !closed);
    }
}

TEST_F(SignalsTest, BarrierClosesBehindTheCarOnlyWhenAutomatic) {
    for (bool automatic : {true, false}) {
        Animator& barrier = Animated({"idel", "idel2", "Entry_Stoper_Animation", "Exit_Stoper_Animation"});
        const Ref<GatePassScript> gate = SceneObject::Create("Volume").Add<GatePassScript>();
        gate->exitpass = barrier.Owner();
        gate->isEntryStopper = true;
        gate->autoOpen = automatic;
        Step(2);
        gate->OnTriggerEnter(Car());
        Step(2);
        EXPECT_EQ(barrier.CurrentState(), automatic ? "Entry_Stoper_Animation" : "Exit_Stoper_Animation");
        // A gate that isn't automatic destroys itself once a car has entered, which empties the
        // reference. The exit can therefore be tested on the automatic one alone, where it brings
        // the barrier to "idel2".
        ASSERT_EQ(gate != nullptr, automatic);
        if (!gate) continue;
        gate->OnTriggerExit(Car());
        Step(2);
        EXPECT_EQ(barrier.CurrentState(), "idel2");
    }
}

}  // namespace
}  // namespace tarnhill
