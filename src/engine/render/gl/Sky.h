#pragma once

#include "engine/render/Skyline.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

namespace tarnhill::Sky {

/// Fills what the depth buffer shows to be empty. Where a `skyline` is given, only above what it hides.
void Draw(const View& view, const Skyline* skyline);
/// Sets the uniforms of "atmosphere.glsl".
void SetUniforms(GlProgram& program, const Lighting& lighting);
/// A soft pattern that tiles, for clouds and puddles.
const Texture& Noise();
/// For a frame about to draw the sky: the first one starts painting `Noise` on another thread, while the shadows and
/// what stands below the sky are drawn.
void PaintAhead();

}  // namespace tarnhill::Sky
