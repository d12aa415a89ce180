#pragma once

#include "engine/render/Bitmap.h"

/// Draws frames. Every call needs the OpenGL context.
namespace tarnhill::Graphics {

/// What the last `DrawCameras` sent to the graphics card, shadows included.
struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws every camera into its texture or, for the screen, into a picture that `ShowPicture` puts on the screen. A
/// software renderer may go on filling in the picture until then.
void DrawCameras();
/// Puts the picture of the screen's cameras on the screen, or black where there is no such camera. Leaves the
/// screen's framebuffer bound with a viewport of the whole screen, and with depth test, culling, scissor and blending
/// off, ready for the interface.
void ShowPicture();
/// After the interface: lets the driver free its shader compiler if the frame linked programs. Most are linked in a
/// scene's first frames, and the compiler's tables, about 6 MB in a software renderer, would stay for the rest.
void EndFrame();
/// What has been drawn to the screen so far.
Bitmap ReadScreen();
/// Waits until the frame has really been drawn.
void Finish();
const Statistics& LastFrame();

}  // namespace tarnhill::Graphics
