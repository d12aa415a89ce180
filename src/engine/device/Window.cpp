/*
 * Keeps the process's single window, its GL context and the last measured size in pixels, which
 * the Screen functions report. Configure may come before any window exists; EnsureContext then
 * starts SDL's video, opens the window and makes the context, in that order. PumpEvents passes on
 * each platform event, then its meaning for the app if it has one, and measures the window afresh
 * at the end.
 */
#include "engine/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/core/PerLaunch.h"
#include "engine/core/Product.h"
#include "engine/device/Screen.h"

namespace tarnhill {
namespace {

constexpr float kUsualDotsPerInch = 96;
constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

Window::Settings settings;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// Starts from the configured size, so that layouts have dimensions to work with before a window
// opens.
int pixelWidth = settings.width, pixelHeight = settings.height;

[[noreturn]] void FailToOpen() { throw std::runtime_error(std::string("no OpenGL ES 3 context: ") + SDL_GetError()); }

void Measure() {
    SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
    // At least one pixel each way, so that ratios such as Screen::Aspect never divide by zero.
    pixelWidth = std::max(pixelWidth, 1);
    pixelHeight = std::max(pixelHeight, 1);
}

void OpenWindow() {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!settings.headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.headless && settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(Product().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) FailToOpen();
    if (!settings.headless) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    Measure();
}

/// An off-screen surface can't be resized, so the context moves to a new one.
void ReopenAtNewSize() {
    SDL_Window* old = window;
    OpenWindow();
    // The context moves before the old window goes, so it is never left bound to a destroyed one.
    SDL_GL_MakeCurrent(window, context);
    SDL_DestroyWindow(old);
}

void StartVideo() {
    if (settings.headless) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers an interrupt ends the process as usual instead of arriving as a
        // quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();
    // With no display SDL falls back to drawing off screen, where nobody could play.
    if (!settings.headless && !SDL_getenv("SDL_VIDEODRIVER") &&
        SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        // FailToOpen takes its message from SDL's error, so the reason is put there first.
        SDL_SetError("there is no display");
        FailToOpen();
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Cameras draw into pictures of their own and the interface tests no depth, so the screen needs none.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

std::optional<Window::Signal> SignalOf(const SDL_Event& event) {
    using enum Window::Signal;
    if (event.type == SDL_QUIT) return Closed;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) return Hidden;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) return Shown;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Shown;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return FocusGained;
        default:
            return std::nullopt;
    }
}

}  // namespace

namespace Window {

void Configure(const Settings& wanted) {
    const bool resized = wanted.width != pixelWidth || wanted.height != pixelHeight;
    settings = wanted;
    pixelWidth = wanted.width;
    pixelHeight = wanted.height;
    if (window && resized) ReopenAtNewSize();
}

bool IsHeadless() { return settings.headless; }

void EnsureContext() {
    // The context is made last, so its presence means that every step succeeded.
    if (context) return;
    StartVideo();
    OpenWindow();
    context = SDL_GL_CreateContext(window);
    if (!context) FailToOpen();
    // Needs a current context, which creating one provides. With a display, 1 ties frames to its
    // refresh; off screen nothing is waited for.
    SDL_GL_SetSwapInterval(settings.headless ? 0 : 1);
}

bool HasContext() { return context != nullptr; }

Event<const SDL_Event&>& OnEvent() {
    static PerLaunch<Event<const SDL_Event&>> event;
    return event;
}

Event<Signal>& OnSignal() {
    static PerLaunch<Event<Signal>> event;
    return event;
}

void PumpEvents() {
    if (!window) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        OnEvent().Raise(event);
        if (const auto signal = SignalOf(event)) OnSignal().Raise(*signal);
    }
    // Handlers called above still see the previous size; a resize shows from here on.
    Measure();
}

float PixelRatio() {
    int points = pixelWidth;
    if (window) SDL_GetWindowSize(window, &points, nullptr);
    // A window 1280 points wide with 2560 pixels gives 2. With no window both numbers are the same
    // and the ratio is 1.
    return static_cast<float>(pixelWidth) / static_cast<float>(std::max(points, 1));
}

void Present() {
    if (settings.headless) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window);
    }
}

}  // namespace Window

int Screen::Width() { return pixelWidth; }

int Screen::Height() { return pixelHeight; }

float Screen::DotsPerInch() {
    float diagonal = 0;
    if (window && !settings.headless) SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &diagonal, nullptr, nullptr);
    // The diagonal stays 0 with no window, off screen or when SDL can't tell, and the usual
    // density stands in.
    return diagonal > 0 ? diagonal : kUsualDotsPerInch;
}

}  // namespace tarnhill
