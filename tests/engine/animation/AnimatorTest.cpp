/*
 * Runs a three-state controller on a walking object and checks the root motion, clip events,
 * behaviour hooks and triggers that come of it. Clip events and the behaviour write to one string,
 * so its text gives their order too.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

struct Recorder : StateBehaviour {
    explicit Recorder(std::string& into) : trace(into) {}
    void OnStateEnter(Animator&) override { trace += "enter "; }
    void OnStateExit(Animator&) override { trace += "exit "; }
    // A reference, so whichever Recorder the state holds writes to the test's own string.
    std::string& trace;
};

using Animators = EngineTest;

TEST_F(Animators, StatesFollowParametersAndReportToBehavioursAndEvents) {
    std::string trace;
    const auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle").On("Go", "Walk");
    AnimatorState& walk = controller->AddState("Walk", {.length = 1, .loop = true, .rootVelocity = kForward});
    walk.On("Arrive", "Sit").speedParameter = "Speed";
    walk.clip.events = {{0.5f, [&](SceneObject&) { trace += "step "; }}};
    controller->AddState("Sit", {.length = 0.5f}).With(Recorder(trace)).Then("Idle");
    Animator& animator = SceneObject::Create("Walker").Add<Animator>(controller);

    animator.SetTrigger("Go");
    animator.SetFloat("Speed", 2);
    // At speed 2 the one-second clip plays twice: 2 m forward, and two passes of the event at 0.5.
    RunFor(1);
    EXPECT_NEAR(animator.Owner().Position().z, 2, 0.01f);
    animator.SetTrigger("Arrive");
    RunFor(1);
    EXPECT_EQ(trace, "step step enter exit ");
    EXPECT_EQ(animator.CurrentState(), "Idle") << "the trigger is used up";

    animator.Play("Sit");
    Step();
    // Reset leaves Sit without calling its exit hook, so the trace gains just one "enter".
    animator.Reset();
    Step();
    EXPECT_EQ(trace, "step step enter exit enter ");
}

}  // namespace
}  // namespace tarnhill
