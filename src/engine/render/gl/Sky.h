#pragma once

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/View.h"

namespace tarnhill::Sky {

/// Fills what the depth buffer shows to be empty.
void Draw(const View& view);
/// Sets the uniforms of "atmosphere.glsl".
void SetUniforms(GlProgram& program, const Lighting& lighting);
/// A soft pattern that tiles, for clouds and puddles.
const Texture& Noise();

}  // namespace tarnhill::Sky
