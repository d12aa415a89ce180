/*
 * Turns shapes in an element's space into clip space vertices, indices and batches for one frame.
 * `Reset` empties the lists, `Begin` sets the element's transform, tint and clip, and `UseTexture`
 * must come before the shapes that use it, after each `Begin` too, since it is what compares the
 * clips. Every shape then goes through `AddVertex`, which applies the brush.
 */
#include "engine/ui/drawing/Painter.h"

namespace tarnhill {
namespace {

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

// The half rounds to the nearest byte, so 0.5 becomes 128.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); }

}  // namespace

void Painter::Reset() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::Begin(const Context& element) {
    context = element;
    toClip = element.targetToClip * element.toTarget;
}

float Painter::PixelSize() const {
    // The floor of 0.01 keeps an element scaled to nothing from causing a division by zero.
    return 1 / (context.worldSpace ? context.canvasScale : std::max(Length(Vec2(context.toTarget[0])), 0.01f));
}

float Painter::SnapY(float y) const {
    const Mat4& m = context.toTarget;
    // A turned element has no level rows to snap to, and a zero or negative height scale is left
    // alone too.
    if (context.worldSpace || m[0].y != 0 || m[1].y <= 0) return y;
    // At scale 2 and offset 0.5, a y of 3.1 lands on 6.7, rounds to 7 and comes back as 3.25.
    return (std::round(y * m[1].y + m[3].y) - m[3].y) / m[1].y;
}

/// Plain shapes share the glyph atlas with text, so that a panel, its lettering and its icons' backgrounds are drawn
/// at once: each draw that changes what a software renderer's pixels read costs it a copy of tens of kilobytes of
/// state, and a second program would cost it about a megabyte.
void Painter::UseTexture(unsigned glName) {
    plain = glName == 0;
    if (plain) glName = glyphs.GlName();
    if (!batches.empty() && batches.back().texture == glName && SameClip(batches.back().clip, context.clip)) return;
    // A batch stores only where it starts, so it ends at the next one's first index or at the end
    // of the list.
    batches.push_back({glName, context.clip, static_cast<int>(indices.size())});
}

void Painter::AddVertex(Vec2 point, const Brush& brush, float alpha) {
    // The minimum size avoids dividing by zero for a flat or empty area.
    const Vec2 share = (point - brush.area.min) / glm::max(brush.area.Size(), Vec2{0.001f});
    Color color = brush.color * context.tint;
    if (const auto& gradient = brush.gradient) {
        // A vertical gradient begins at the largest y.
        color = color * Lerp(gradient->from, gradient->to, gradient->horizontal ? share.x : 1 - share.y);
    }
    // Opacity is multiplied into the colour before rounding: full red at half opacity is stored as
    // {128, 0, 0, 128}.
    alpha *= Clamp01(color.a);
    vertices.push_back({toClip[0] * point.x + toClip[1] * point.y + toClip[3],
                        plain ? glyphs.WhitePoint() : brush.uv.min + share * brush.uv.Size(),
                        {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)}});
}

void Painter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Brush& brush) {
    const std::uint32_t first = NextVertex();
    for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        AddVertex(rect.min + corner * rect.Size(), brush);
        if (!plain) vertices.back().uv = uv.min + corner * uv.Size();
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::Fan(std::span<const Vec2> points, const Brush& brush) {
    const std::uint32_t first = NextVertex();
    for (Vec2 point : points) AddVertex(point, brush);
    // Five points give three triangles, and fewer than three give none.
    for (std::uint32_t i = first + 2; i < NextVertex(); ++i) indices.insert(indices.end(), {first, i - 1, i});
}

void Painter::Band(std::span<const Vec2> inner, float innerAlpha, std::span<const Vec2> outer, float outerAlpha,
                   const Brush& brush) {
    // Points are joined by index, so a closed ring has to repeat its first pair at the end.
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::uint32_t next = NextVertex();
        AddVertex(inner[i], brush, innerAlpha);
        AddVertex(outer[i], brush, outerAlpha);
        if (i > 0) AddQuad(next - 2, next - 1, next + 1, next);
    }
}

}  // namespace tarnhill
