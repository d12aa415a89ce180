#include "app/App.h"

#include <malloc.h>

#include <chrono>
#include <thread>

#include "app/BundledServer.h"
#include "content/Content.h"
#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "engine/online/local/LocalPush.h"

namespace tarnhill {
namespace {

/// A longer stall slows the game down rather than letting the car jump ahead.
constexpr float kLongestFrame = 0.1f;

/// Handing freed memory back to the system between frames triples the software renderer's frame time.
void KeepHeapWarm() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    // The threads that build meshes and paint pictures ahead of a frame would otherwise each get a heap of their own,
    // which the threshold above keeps at its fullest for the rest of the run: about 18 MB more in a level. With one
    // heap for all threads, what a job makes and the main thread frees serves whatever comes next. Set before the
    // engine starts any thread, since a thread keeps the heap that it first takes.
    mallopt(M_ARENA_MAX, 1);
}

/// Opens a scene in place of the title, so that it finds every service running.
class SceneShortcut : public Component {
public:
    explicit SceneShortcut(std::string name) : scene(std::move(name)) {}

private:
    void OnFrame() override {
        if (Scenes::Exists("Intro") && !Scenes::IsLoaded("Intro")) return;
        Scenes::Load(scene);
        Owner().Destroy();
    }

    std::string scene;
};

void OpenAfterBoot(const std::string& scene) {
    if (!Scenes::Exists(scene)) throw std::runtime_error("there is no scene \"" + scene + "\"");
    SceneObject& shortcut = SceneObject::Create("Scene Shortcut");
    shortcut.KeepAcrossLoads();
    shortcut.Add<SceneShortcut>(scene);
}

}  // namespace

App::App(const Options& options) : engine((KeepHeapWarm(), options.engine)) {
    InstallBundledServer();
    if (!options.notification.empty()) Online::Install(std::make_unique<LocalPush>(options.notification));
    RegisterContent();
    Scenes::Load(0);
    if (!options.scene.empty()) OpenAfterBoot(options.scene);
}

void App::Run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    Window::EnsureContext();
    Window::OnSignal().Subscribe(&windowListener, [this](Window::Signal signal) { OnWindowSignal(signal); });
    Clock::time_point frameStart = Clock::now();
    while (!engine.WantsToQuit()) {
        const auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
        const Clock::time_point due = std::max(frameStart + frameLength, Clock::now());
        std::this_thread::sleep_until(due);
        const float elapsed = Seconds(due - std::exchange(frameStart, due)).count();

        Window::PumpEvents();
        if (engine.IsPaused()) continue;
        engine.Step(std::min(elapsed, kLongestFrame));
        engine.Draw();
        Window::Present();
    }
}

void App::OnWindowSignal(Window::Signal signal) {
    using enum Window::Signal;
    if (signal == Closed) Device::Quit();
    if (signal == Hidden || signal == Shown) engine.SetPaused(signal == Hidden);
    if (signal == FocusLost || signal == FocusGained) engine.SetFocused(signal == FocusGained);
}

}  // namespace tarnhill
