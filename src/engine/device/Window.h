#pragma once

#include "engine/core/Event.h"

union SDL_Event;

/// The one window and its OpenGL ES 3 context. Both last as long as the process, across in-process relaunches.
/// Drawing goes to framebuffer 0, which has depth and stencil and is not multisampled.
namespace tarnhill::Window {

struct Settings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;  ///< Draw off screen, and only when asked for a picture.
};

void Configure(const Settings& settings);
bool IsHeadless();
/// Opens the window on first use. Throws `std::runtime_error` when there is no OpenGL ES 3.
void EnsureContext();
/// False until something has been drawn; GL objects need deleting only when it is true.
bool HasContext();

/// Raises `OnEvent` for everything that the platform has queued. Mouse positions are in window points.
void PumpEvents();
Event<const SDL_Event&>& OnEvent();
/// Pixels per window point.
float PixelRatio();

/// Shows the drawn frame; off screen it waits until the frame is finished.
void Present();

/// What the window's own events mean for the app.
enum class Signal { Closed, Hidden, Shown, FocusLost, FocusGained };
Event<Signal>& OnSignal();

}  // namespace tarnhill::Window
