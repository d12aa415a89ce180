#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/drawing/GlyphAtlas.h"

namespace tarnhill {

/// How a shape is coloured and textured: both are laid over `area`, in the element's space.
struct Brush {
    Rect area;
    Color color = kWhite;
    std::optional<Gradient> gradient = {};
    Rect uv = {};
};

/// Collects the triangles of one frame of the interface. Graphics paint in their element's own space.
class Painter {
public:
    struct Vertex {
        Vec4 position;  ///< Clip space.
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
    };
    struct Batch {
        unsigned texture = 0;
        std::optional<Rect> clip;
        int firstIndex = 0;
    };
    /// What the current element's canvas and ancestors do to it.
    struct Context {
        Mat4 toTarget;
        Mat4 targetToClip;
        Color tint = kWhite;
        std::optional<Rect> clip;
        float canvasScale = 1;  ///< Pixels to a unit, at which glyphs are rasterised.
        bool worldSpace = false;
    };

    GlyphAtlas glyphs;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void Reset();
    void Begin(const Context& element);

    float CanvasScale() const { return context.canvasScale; }
    bool InWorld() const { return context.worldSpace; }
    /// The width of a screen pixel in the element's space.
    float PixelSize() const;
    /// Moves a height to the nearest edge between two rows of pixels.
    float SnapY(float y) const;

    /// 0 paints in plain colour, from the white in the glyph atlas.
    void UseTexture(unsigned glName);
    void Quad(const Rect& rect, const Rect& uv, const Brush& brush);
    /// Triangles from the first point to every later pair.
    void Fan(std::span<const Vec2> points, const Brush& brush);
    /// The strip between two lines of equally many points, with an opacity for each line.
    void Band(std::span<const Vec2> inner, float innerAlpha, std::span<const Vec2> outer, float outerAlpha,
              const Brush& brush);

private:
    void AddVertex(Vec2 point, const Brush& brush, float alpha = 1);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::uint32_t NextVertex() const { return static_cast<std::uint32_t>(vertices.size()); }

    Context context;
    Mat4 toClip;
    bool plain = false;
};

}  // namespace tarnhill
