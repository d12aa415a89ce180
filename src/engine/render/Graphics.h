#pragma once

#include "engine/render/Bitmap.h"

/// Draws frames. Every call needs the OpenGL context.
namespace tarnhill::Graphics {

/// What the last `DrawCameras` sent to the graphics card, shadows included.
struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws every camera into its texture or into the screen's framebuffer, which is cleared to black when there is no
/// such camera. Leaves that framebuffer bound with a viewport of the whole screen, and with depth test, culling,
/// scissor and blending off, ready for the interface.
void DrawCameras();
/// What has been drawn to the screen so far.
Bitmap ReadScreen();
/// Waits until the frame has really been drawn.
void Finish();
const Statistics& LastFrame();

}  // namespace tarnhill::Graphics
