/*
 * Runs one launch: it builds the services and the world, then advances and draws them frame by
 * frame. `Step` takes input and web answers first, then physics, components and the end of the
 * frame, where objects are destroyed and scenes change. `Draw` is separate and only shows the
 * state that the last step left. The order of the members of `Systems` sets the order of start and
 * stop, so moving one changes what the others can rely on.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/device/DeviceControl.h"
#include "engine/input/Input.h"
#include "engine/input/Platform.h"
#include "engine/net/WebClient.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/ProgramBinary.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceRenderer.h"

namespace tarnhill {
namespace {

/// Clears the process-wide state as a launch begins and as it ends.
struct FreshLaunch {
    FreshLaunch() { ResetLaunchState(); }
    ~FreshLaunch() { ResetLaunchState(); }
};

}  // namespace

/// In the order in which they start; they stop in reverse, so the scenes close while everything still works.
struct Engine::Systems {
    explicit Systems(const EngineSettings& settings)
        : dataFolder(settings.dataFolder),
          prefs(Files::DataPath("save.db")),
          web(settings.server, settings.webTimeoutScale),
          audio(settings.window.headless ? nullptr : AudioOutput::OpenDefault()) {}

    void RunPhysics();
    void RunComponents();
    void EndFrame();

    // Must stay first: it resets the shared state before the other members are built and again
    // after they are gone.
    FreshLaunch launch;
    const Object windowListener;  ///< Ends the engine's subscriptions to the window with it.
    DataFolder dataFolder;
    // Comes after `dataFolder`, because its path is asked of `Files` while it is being built.
    PrefStore prefs;
    WebClient web;
    AudioSystem audio;
    // Stays empty until the first `Draw`, as it needs the window's context; a launch that never
    // draws makes none.
    std::unique_ptr<InterfaceRenderer> interfaceRenderer;
    World world;
    bool paused = false;
};

// The body sets process-wide things such as the random stream, so it has to run after `Systems` is
// built, whose first member resets such state.
Engine::Engine(const EngineSettings& settings) : systems(std::make_unique<Systems>(settings)) {
    SetProduct(settings.product);
    Log::SetPrintLevel(settings.development && !settings.window.headless ? LogLevel::Debug : LogLevel::Warning);
    Random() = RandomStream(settings.seed);
    Window::Configure(settings.window);
    // An empty folder is passed on as empty; adding the suffix to it would name "/programs" at the
    // root of the disk.
    ProgramBinary::SetFolder(settings.cacheFolder.empty() ? "" : settings.cacheFolder + "/programs");
    Window::OnEvent().Subscribe(&systems->windowListener, InputFeed::HandleEvent);
    if (!settings.window.headless) InputPlatform::StartAccelerometer();
    InputFeed::SetDevelopmentMode(settings.development);
    DebugDraw::SetEnabled(settings.development && !settings.window.headless);
    Device::Start({.development = settings.development, .offline = settings.offline});
}

// The body of a destructor runs before the members go, so components hear of the quit while the
// scenes and services are still whole.
Engine::~Engine() { systems->world.NotifyQuit(); }

void Engine::Step(float realSeconds) {
    // Returns before the clock and the web client are touched, so a paused game gains no time and
    // handles no answers.
    if (systems->paused) return;
    DebugDraw::Clear();
    Clock::Get().BeginFrame(realSeconds);
    InputFeed::BeginFrame();
    systems->web.Poll();
    systems->world.RunStarts();
    Log::Guarded("a control", EventSystem::Update);
    systems->RunPhysics();
    systems->RunComponents();
    systems->EndFrame();
    // Comes last, so that an exception leaves a finished frame behind it.
    systems->world.ThrowIfAbandoned();
}

void Engine::Systems::RunPhysics() {
    // Undoes the blended poses of the last frame. Without this the simulation would go on from
    // where things were drawn, not from where they were.
    Physics::RestorePoses();
    // A frame may hold no physics step or several; the blend afterwards places objects between
    // steps for drawing.
    while (Clock::Get().NextPhysicsStep()) {
        world.RunPhysicsHooks();
        Physics::Step();
        world.Tasks().Run(Scheduler::Moment::PhysicsStep);
    }
    Physics::InterpolatePoses(Time::PhysicsBlend());
}

// The order is a contract: late hooks see what the frame hooks and both earlier groups of tasks
// have done in the same frame.
void Engine::Systems::RunComponents() {
    world.Tasks().Run(Scheduler::Moment::BeforeFrame);
    world.RunFrameHooks();
    world.Tasks().Run(Scheduler::Moment::AfterFrame);
    world.RunLateFrameHooks();
    world.Tasks().Run(Scheduler::Moment::EndOfFrame);
}

void Engine::Systems::EndFrame() {
    // Flushed before the scene requests and again after the starts, since a scene change or a
    // start can destroy objects too.
    world.FlushDestruction();
    RunSceneRequests();
    world.RunStarts();  // So that no scene is drawn before it has started.
    world.FlushDestruction();
    audio.Update(Time::RealDelta());
    // After the starts, so that what they store belongs to this frame.
    prefs.EndFrame();
}

void Engine::Draw() {
    Window::EnsureContext();
    if (!systems->interfaceRenderer) systems->interfaceRenderer = std::make_unique<InterfaceRenderer>();
    Graphics::DrawCameras();
    systems->interfaceRenderer->Prepare();
    // The interface is prepared before the picture is shown and drawn after it, so it lies on top.
    Graphics::ShowPicture();
    systems->interfaceRenderer->Draw();
    Graphics::EndFrame();
}

void Engine::SetPaused(bool paused) {
    // `exchange` stores the new value and returns the old one, so a repeated call ends here and
    // components hear of real changes only.
    if (std::exchange(systems->paused, paused) == paused) return;
    systems->world.NotifyPause(paused);
    systems->audio.SetSuspended(paused);
    // Follows `NotifyPause`, so that what components store on hearing of the pause is committed as
    // well.
    if (paused) systems->prefs.CommitLasting();
}

bool Engine::IsPaused() const { return systems->paused; }

void Engine::SetFocused(bool focused) {
    // A key let go while the window is out of focus may send no event, and would otherwise seem
    // held on return.
    if (!focused) InputFeed::ReleaseAll();
    systems->world.NotifyFocus(focused);
}

bool Engine::WantsToQuit() const { return Device::IsQuitting(); }

bool Engine::HasOpenWebRequests() const { return systems->web.IsWaitingForNetwork(); }

void Engine::WaitForWebRequests(float seconds) { systems->web.WaitForNetwork(seconds); }

}  // namespace tarnhill
