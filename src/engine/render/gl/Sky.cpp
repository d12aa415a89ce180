#include "engine/render/gl/Sky.h"

#include <GLES3/gl3.h>

#include "engine/core/Random.h"

namespace tarnhill::Sky {
namespace {

constexpr int kNoiseSide = 256;
constexpr float kCloudDriftPerSecond = 0.0008f;

/// Adds random heights at `cells` by `cells` points, smoothly joined.
void AddOctave(std::vector<float>& heights, int cells, float weight, RandomStream& random) {
    std::vector<float> lattice(cells * cells);
    for (float& height : lattice) height = random.Value();
    const int step = kNoiseSide / cells;
    const auto at = [&](int x, int y) { return lattice[y % cells * cells + x % cells]; };
    for (int y = 0; y < kNoiseSide; ++y) {
        for (int x = 0; x < kNoiseSide; ++x) {
            const float u = static_cast<float>(x % step) / step, v = static_cast<float>(y % step) / step;
            const auto row = [&](int index) { return SmoothStep(at(x / step, index), at(x / step + 1, index), u); };
            heights[y * kNoiseSide + x] += weight * SmoothStep(row(y / step), row(y / step + 1), v);
        }
    }
}

Bitmap PaintNoise() {
    RandomStream random(11);
    std::vector<float> heights(kNoiseSide * kNoiseSide);
    for (auto [cells, weight] : {std::pair{8, 0.54f}, {16, 0.26f}, {32, 0.13f}, {64, 0.07f}}) {
        AddOctave(heights, cells, weight, random);
    }
    Bitmap noise(kNoiseSide, kNoiseSide);
    for (int i = 0; i < kNoiseSide * kNoiseSide; ++i)
        noise.Set(i % kNoiseSide, i / kNoiseSide, kWhite.Shaded(heights[i]));
    return noise;
}

}  // namespace

const Texture& Noise() {
    // Never destroyed: the context may be gone by the time that statics are.
    static Texture& noise = *new Texture(kNoiseSide, kNoiseSide, PaintNoise);
    noise.repeat = true;
    noise.mipmaps = false;
    return noise;
}

void SetUniforms(GlProgram& program, const Lighting& lighting) {
    program.Set("toSun", -Normalized(lighting.sunDirection));
    program.Set("sunColor", lighting.sunColor);
    program.Set("zenithColor", lighting.zenithColor);
    program.Set("horizonColor", lighting.horizonColor);
}

void Draw(const View& view) {
    const Lighting& lighting = view.lighting;
    const float halfHeight = std::tan(view.camera.fieldOfView * kDegToRad / 2);
    GlProgram& program = GlProgram::Get("sky", lighting.stars > 0 ? "STARS" : "");
    program.Use();
    SetUniforms(program, lighting);
    program.Set("viewForward", view.forward);
    program.Set("toRightEdge", view.right * (halfHeight * view.camera.Aspect()));
    program.Set("toTopEdge", view.up * halfHeight);
    program.Set("cloudColor", lighting.cloudColor);
    program.Set("cloudCover", lighting.cloudCover);
    program.Set("cloudDrift", Repeat(Time::Now() * kCloudDriftPerSecond, 1));
    program.Set("sunDisc", lighting.sunDisc);
    program.Set("stars", lighting.stars);
    glBindTexture(GL_TEXTURE_2D, Noise().GlName());
    glBindVertexArray(0);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace tarnhill::Sky
