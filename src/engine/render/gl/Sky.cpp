#include "engine/render/gl/Sky.h"

#include <GLES3/gl3.h>

#include <span>

#include "engine/core/Random.h"

namespace tarnhill::Sky {
namespace {

constexpr int kNoiseSide = 256;
constexpr float kCloudDriftPerSecond = 0.0008f;
/// How far below the edge of what hides the sky it is still drawn, for rounding.
constexpr float kEdgeMargin = 0.4f * kDegToRad;
/// Steeper than this, up or down, the view is covered whole.
constexpr float kSteepest = 64 * kDegToRad;
/// Degrees of compass heading under one panel of sky.
constexpr std::size_t kPanelWidth = 8;
/// How far the columns below a panel reach into it, to cover the curve that its straight lower edge cuts.
constexpr float kSeamOverlap = 0.5f * kDegToRad;

/// Adds random heights at `cells` by `cells` points, smoothly joined.
void AddOctave(std::vector<float>& heights, int cells, float weight, RandomStream& random) {
    std::vector<float> lattice(cells * cells);
    for (float& height : lattice) height = random.Value();
    const int step = kNoiseSide / cells;
    const auto at = [&](int x, int y) { return lattice[y % cells * cells + x % cells]; };
    // Each row of the lattice, joined smoothly across the picture: a pixel then only joins the two rows around it.
    std::vector<float> rows(cells * kNoiseSide);
    for (int index = 0; index < cells; ++index) {
        for (int x = 0; x < kNoiseSide; ++x) {
            const float u = static_cast<float>(x % step) / step;
            rows[index * kNoiseSide + x] = SmoothStep(at(x / step, index), at(x / step + 1, index), u);
        }
    }
    for (int y = 0; y < kNoiseSide; ++y) {
        const float v = static_cast<float>(y % step) / step;
        const float* above = &rows[y / step % cells * kNoiseSide];
        const float* below = &rows[(y / step + 1) % cells * kNoiseSide];
        for (int x = 0; x < kNoiseSide; ++x) heights[y * kNoiseSide + x] += weight * SmoothStep(above[x], below[x], v);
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

/// From the middle of the view to its right and top edges, one unit ahead.
struct Edges {
    Vec3 toRight;
    Vec3 toTop;
};

Edges EdgesOf(const View& view) {
    const float halfHeight = std::tan(view.camera.fieldOfView * kDegToRad / 2);
    return {view.right * (halfHeight * view.camera.Aspect()), view.up * halfHeight};
}

/// A direction at this compass heading and this angle above the horizon, in radians.
Vec3 DirectionAt(float heading, float elevation) {
    return HeadingDirection(heading) * std::cos(elevation) + kUp * std::sin(elevation);
}

/// Corners on the screen of triangles that cover where the sky may show: for each degree of compass heading in
/// view, everything above the buildings that `skyline` knows, or above the ground, which it takes to be solid. Empty
/// where the view looks too steeply to work that out.
///
/// Above the highest roof in each few degrees lies one panel, and only what is below it goes a degree at a time. A
/// software rasteriser shades each block of pixels once for every triangle that touches it, and columns of a degree
/// are only a few blocks wide: in them, about half of what the sky cost went on the blocks along their edges.
std::vector<Vec2> OpenSky(const View& view, const Skyline& skyline) {
    if (skyline.IsEmpty() || view.eye.y < 0.5f) return {};
    const auto [toRight, toTop] = EdgesOf(view);
    const float ahead = Heading(view.forward);
    float left = 0, right = 0, top = -kPi / 2;
    for (float x : {-1.f, 0.f, 1.f}) {
        for (float y : {-1.f, 1.f}) {
            const Vec3 ray = Normalized(view.forward + toRight * x + toTop * y);
            if (std::abs(ray.y) > std::sin(kSteepest)) return {};
            const float offset = DeltaAngle(ahead, Heading(ray));
            left = std::min(left, offset);
            right = std::max(right, offset);
            top = std::max(top, std::asin(ray.y));
        }
    }
    top += 3 * kDegToRad;
    const float belowGround = std::atan(-view.eye.y / Skyline::kReach);
    // The lowest elevation that may show the sky, for each degree from `first`.
    std::vector<float> bottoms;
    const float first = std::floor(ahead + left) - 1;
    for (float heading = first; heading < ahead + right + 1; ++heading) {
        // Each degree is two entries of the skyline; the lower holds for both.
        const float slope = std::min(skyline.HidingSlope(heading + 0.25f), skyline.HidingSlope(heading + 0.75f));
        bottoms.push_back((slope > 0 ? std::atan(slope) : belowGround) - kEdgeMargin);
    }

    std::vector<Vec2> corners;
    const auto add = [&](float heading, float elevation) {
        const Vec4 clip = view.viewProjection * Vec4(view.eye + DirectionAt(heading, elevation), 1);
        if (clip.w <= 0.05f) return false;
        corners.push_back(Vec2(clip) / clip.w);
        return true;
    };
    const auto addQuad = [&](float fromHeading, float toHeading, float bottom, float upTo) {
        // A little overlap, so that no pixel between two pieces is lost.
        const float from = fromHeading - 0.05f, to = toHeading + 0.05f;
        for (auto [h, e] :
             {std::pair{from, bottom}, {to, bottom}, {from, upTo}, {from, upTo}, {to, bottom}, {to, upTo}}) {
            if (!add(h, e)) return false;
        }
        return true;
    };
    for (std::size_t start = 0; start < bottoms.size(); start += kPanelWidth) {
        const std::size_t end = std::min(start + kPanelWidth, bottoms.size());
        const float roofs = *std::max_element(bottoms.begin() + start, bottoms.begin() + end);
        if (!addQuad(first + start, first + end, roofs, top)) return {};
        for (std::size_t column = start; column < end; ++column) {
            const float heading = first + column;
            if (bottoms[column] < roofs && !addQuad(heading, heading + 1, bottoms[column], roofs + kSeamOverlap))
                return {};
        }
    }
    return corners;
}

}  // namespace

const Texture& Noise() {
    // Never destroyed: the context may be gone by the time that statics are.
    static Texture& noise = *new Texture(kNoiseSide, kNoiseSide, PaintNoise);
    noise.repeat = true;
    noise.mipmaps = false;
    return noise;
}

void PaintAhead() {
    if (Noise().WaitsToBePainted()) Texture::PaintAhead({&Noise()});
}

void SetUniforms(GlProgram& program, const Lighting& lighting) {
    program.Set("toSun", -Normalized(lighting.sunDirection));
    program.Set("sunColor", lighting.sunColor);
    program.Set("zenithColor", lighting.zenithColor);
    program.Set("horizonColor", lighting.horizonColor);
}

void Draw(const View& view, const Skyline* skyline) {
    const Lighting& lighting = view.lighting;
    // Behind cloud the sun adds nothing, and it is about a quarter of what shading a pixel of sky costs.
    const std::string defines = std::string(lighting.stars > 0 ? "STARS " : "") + (lighting.sunDisc > 0 ? "SUN" : "");
    GlProgram& program = GlProgram::Get("sky", defines);
    program.Use();
    SetUniforms(program, lighting);
    program.Set("viewForward", view.forward);
    const Edges edges = EdgesOf(view);
    program.Set("toRightEdge", edges.toRight);
    program.Set("toTopEdge", edges.toTop);
    program.Set("cloudColor", lighting.cloudColor);
    program.Set("cloudCover", lighting.cloudCover);
    program.Set("cloudDrift", Repeat(Time::Now() * kCloudDriftPerSecond, 1));
    program.Set("sunDisc", lighting.sunDisc);
    program.Set("stars", lighting.stars);
    glBindTexture(GL_TEXTURE_2D, Noise().GlName());

    std::vector<Vec2> corners = skyline ? OpenSky(view, *skyline) : std::vector<Vec2>{};
    if (corners.empty()) corners = {{-1, -1}, {3, -1}, {-1, 3}};
    // Never deleted: the context may be gone by the time that statics are.
    static const auto [vertexArray, buffer] = [] {
        GLuint names[2];
        glGenVertexArrays(1, &names[0]);
        glGenBuffers(1, &names[1]);
        glBindVertexArray(names[0]);
        glBindBuffer(GL_ARRAY_BUFFER, names[1]);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
        return std::pair{names[0], names[1]};
    }();
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace tarnhill::Sky
