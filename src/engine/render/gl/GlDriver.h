#pragma once

namespace tarnhill::GlDriver {

/// Whether the pictures are drawn by the CPU rather than a graphics card, read once from the driver's name. Some
/// techniques pay only there, and would cost a graphics card.
bool IsSoftware();

/// A function of OpenGL ES 3.1 by its name, or null where the driver stops at 3.0. Looked up rather than linked, so
/// that the game still starts there.
void* Function31(const char* name);

/// Gives the bound texture of `GL_TEXTURE_2D_MULTISAMPLE` room for a picture in RGBA, with the samples at the same
/// places in every pixel. False, and nothing done, where the driver has no multisampled textures (before 3.1).
bool StoreMultisampledTexture(int samples, int width, int height);

}  // namespace tarnhill::GlDriver
