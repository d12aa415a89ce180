/*
 * Checks when components are created, started, updated and destroyed, and what becomes of their
 * timers, routines and event handlers when they go. Tracer and Worker write to one shared trace,
 * and TakeTrace empties it, so each expectation covers what has happened since the last one. Most
 * changes made by a test take full effect in a later Step, which is why many checks stand on both
 * sides of one.
 */
#include "engine/core/PerLaunch.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

// Emptied by a relaunch, as the last test here checks.
PerLaunch<std::vector<std::string>> trace;

std::string TakeTrace() { return Join(std::exchange(*trace, {}), " "); }

class Tracer : public Component {
public:
    std::string label;

private:
    void Note(const char* hook) const { trace->push_back(label + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Worker : public Component {
public:
    std::function<void()> onFrame;
    int physicsSteps = 0;

    // The label is taken by value because it is used after the wait; a reference could outlive the
    // caller's string.
    Routine Nap(float seconds, std::string label) {
        co_await Seconds(seconds);
        trace->push_back(label);
    }
    // Writes "begin" at once, "inner" after a second, then calls midway and writes "end" a frame
    // later. An ending made in midway therefore shows as a missing "end".
    Routine Errand(std::function<void()> midway) {
        trace->push_back("begin");
        Routine nap = Nap(1, "inner");
        co_await nap;
        midway();
        co_await NextFrame();
        trace->push_back("end");
    }

private:
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

using LifeCycle = EngineTest;

Worker& NewWorker() { return SceneObject::Create("Worker").Add<Worker>(); }

TEST_F(LifeCycle, HooksRunInOrderWithTheScenesFieldsInPlace) {
    // The labels are set after Add, yet the first hooks already print them: hooks wait until the
    // whole scene is built. C gets none, as its parent is inactive by then.
    LoadScene([](Scene& scene) {
        scene.Add("A").Add<Tracer>().label = "a";
        SceneObject& hidden = scene.Add("Hidden");
        hidden.AddChild("C").Add<Tracer>().label = "c";
        hidden.SetActive(false);
        scene.Add("B").Add<Tracer>().label = "b";
    });
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable a.start b.start");

    const Ref<SceneObject> a = Scenes::Find("A");
    a->Destroy();
    Scenes::Find("B")->SetActive(false);
    // Index 1 is C, which stands between A and B in scene order; its parent is Hidden.
    Scenes::FindComponents<Tracer>(Search::All)[1]->Owner().Parent()->SetActive(true);
    // Destroy marks the object, and the Ref holds until the end of the next frame. A gets no
    // further frame hook, just disable and destroy.
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(TakeTrace(), "b.disable c.create c.enable c.start c.frame a.disable a.destroy");
}

TEST_F(LifeCycle, LoadsHappenInTheOrderAskedAndSpareKeptObjects) {
    for (const char* name : {"One", "Two", "Extra"}) Scenes::Register(name, [name](Scene& scene) { scene.Add(name); });
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    Scenes::Load("One");
    Scenes::Load("Two");
    Scenes::Load("Extra", LoadMode::Additive);
    // An unknown name logs the one error expected below and leaves the loaded scenes alone.
    Scenes::Load("Nowhere");
    const auto held = Scenes::LoadAsync("One");
    // Holds the finished load back through the three frames, so Two stays active.
    held->allowActivation = false;
    Step(3);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Scenes::Active().Name(), "Two");
    EXPECT_TRUE(Scenes::Find("Extra") && !Scenes::Find("One") && !held->isDone);

    held->allowActivation = true;
    Step();
    // A plain load replaces Two and the additive Extra alike; the kept object stays.
    EXPECT_TRUE(held->isDone && kept && Scenes::Find("One") && !Scenes::Find("Extra"));
}

TEST_F(LifeCycle, TimersAndPhysicsFollowTheTimeScale) {
    Worker& worker = NewWorker();
    int ticks = 0;
    worker.Every(0.5f, 0.5f, [&] { ++ticks; });
    worker.After(1, [] { FAIL() << "cancelled"; }).Cancel();
    RunFor(2);
    // Ticks fall at 0.5, 1, 1.5 and 2 s. Physics takes 50 steps a second, so 100 in the same time.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(worker.physicsSteps, 100);

    // At scale 0 frames still pass, but neither timers nor physics move on.
    Time::SetScale(0);
    RunFor(5);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(worker.physicsSteps, 100);
}

TEST_F(LifeCycle, ARoutineRunsToItsFirstWaitAtOnceAndAwaitsOthers) {
    Worker& worker = NewWorker();
    const Timer errand = worker.StartRoutine(worker.Errand([] {}));
    EXPECT_EQ(TakeTrace(), "begin");
    RunFor(1);
    EXPECT_EQ(TakeTrace(), "inner");
    Step();
    EXPECT_EQ(TakeTrace(), "end");
    EXPECT_FALSE(errand.IsPending());
}

TEST_F(LifeCycle, WorkEndsWithItsComponentEvenMidway) {
    // Each ending is called from inside the routine that it ends, between its two waits. The last
    // two leave the worker itself in existence.
    const std::function<void(Worker&)> endings[] = {
        [](Worker& w) { w.Destroy(); }, [](Worker& w) { w.Owner().Destroy(); }, [](Worker& w) { w.StopRoutines(); },
        [](Worker& w) { w.Owner().SetActive(false); }};
    for (const auto& end : endings) {
        Worker& worker = NewWorker();
        worker.StartRoutine(worker.Errand([&] { end(worker); }));
        RunFor(2);
        EXPECT_EQ(TakeTrace(), "begin inner");
    }

    Worker& worker = NewWorker();
    Event<> event;
    int calls = 0;
    event.Subscribe(&worker, [&] { ++calls; });
    worker.Every(0, 0.01f, [&] {
        worker.Owner().Destroy();
        event.Raise();
    });
    Step(5);
    event.Raise();
    // The raise in the tick that destroys the owner still reaches its handler. After that the
    // timer ticks no more, and the raise below the steps finds no handler.
    EXPECT_EQ(calls, 1);
}

TEST_F(LifeCycle, AHandlerMayDestroyItsEventOrDropLaterHandlers) {
    const Object first, second, third;
    // Held by pointer so that a handler can delete the event while Raise is still going through
    // its handlers.
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    event->Subscribe(&first, [&](int) {
        event->Unsubscribe(&second);
        event.reset();
    });
    event->Subscribe(&second, [&](int) { sum += 100; });
    event->Subscribe(&third, [&](int value) { sum += value; });
    event->Raise(7);
    // The second handler was dropped before its turn, so its 100 is missing; the third still gets
    // the 7 although the event is gone.
    EXPECT_EQ(sum, 7);
}

TEST_F(LifeCycle, AFaultyHookIsLoggedAndTheFrameGoesOn) {
    // Using an empty Ref makes the hook fail. The worker made next must still get its frame, and
    // the log must name the hook and the object.
    NewWorker().onFrame = [] { Ref<SceneObject>()->Destroy(); };
    bool reached = false;
    NewWorker().onFrame = [&] { reached = true; };
    Step();
    EXPECT_TRUE(reached);
    const std::vector<std::string> reported = TakeErrors();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(Contains(reported[0], "OnFrame") && Contains(reported[0], "\"Worker\"")) << reported[0];
}

TEST_F(LifeCycle, AChildThatLeavesADoomedParentSurvives) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({{1, 2, 3}, Euler(0, 90, 0)});
    parent.SetLocalScale(Vec3{2});
    const Ref<SceneObject> child = parent.AddChild("Child", {0, 0, 1});
    parent.Destroy();
    child->SetParent(nullptr);
    Step();
    ASSERT_TRUE(child);
    // The offset of 1 is doubled by the parent's scale and turned from z to x by its yaw: 1 + 2 =
    // 3. Leaving the parent keeps this world pose and scale.
    EXPECT_LT(Distance(child->Position(), {3, 2, 3}), 1e-5f);
    EXPECT_NEAR(child->EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(child->LocalScale(), Vec3{2});
}

TEST_F(LifeCycle, ARelaunchForgetsStaticsAndResources) {
    trace->push_back("old");
    Resources::RegisterTemplate("Props/Cone", [](SceneObject&) {});
    // An instance is named after the last part of its template's path.
    EXPECT_EQ(Instantiate(Resources::LoadTemplate("Props/Cone")).name, "Cone");
    Relaunch();
    EXPECT_TRUE(trace->empty());
    EXPECT_FALSE(Resources::LoadTemplate("Props/Cone"));
}

}  // namespace
}  // namespace tarnhill
