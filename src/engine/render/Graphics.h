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
/// Binds what the interface is drawn on, with a viewport of the whole screen, and with depth test, culling, scissor
/// and blending off. Where the picture of the screen's cameras has the screen's size, that is the picture itself,
/// which a software renderer may still be filling in. Otherwise it is the screen, with the picture stretched over it,
/// or black where there is no such camera.
void BeginInterface();
/// Puts the picture, with the interface on it, on the screen.
void ShowPicture();
/// What has been drawn to the screen so far.
Bitmap ReadScreen();
/// Waits until the frame has really been drawn.
void Finish();
const Statistics& LastFrame();

}  // namespace tarnhill::Graphics
