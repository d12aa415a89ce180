#pragma once

namespace tarnhill::GlDriver {

/// Whether the pictures are drawn by the CPU rather than a graphics card, read once from the driver's name. Some
/// techniques pay only there, and would cost a graphics card.
bool IsSoftware();

/// Gives the bound texture of `GL_TEXTURE_2D_MULTISAMPLE` room for a picture in RGBA, with the samples at the same
/// places in every pixel. False, and nothing done, where the driver has no multisampled textures (before 3.1).
bool StoreMultisampledTexture(int samples, int width, int height);

}  // namespace tarnhill::GlDriver
