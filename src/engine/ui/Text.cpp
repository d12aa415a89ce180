/*
 * Measures a block of text and draws it glyph by glyph from an atlas. What is drawn and the checks
 * on it share one cached layout, while the size queries build a layout of their own. Paint places
 * the block in its rectangle and then runs the same pass up to three times, for shadow, outline
 * and face, each covering the one before.
 */
#include "engine/ui/Text.h"

#include "engine/core/Strings.h"
#include "engine/ui/drawing/Font.h"
#include "engine/ui/drawing/Painter.h"
#include "engine/ui/drawing/TextLayout.h"

namespace tarnhill {
namespace {

// From the top of the block down to the first baseline, as a share of the font size.
constexpr float kAscent = 0.969f;
constexpr float kIconAscent = 1.105f;  // Centres the icon's square in a line.
/// Smaller glyphs are rasterised at twice their size, which lets them sit between pixels without blurring.
constexpr float kSupersampleBelow = 40;
constexpr float kLargestRasterSize = 320;

// The smaller bound is capped at the larger one, so a minFontSize above fontSize can't turn the
// range around.
TextLayout::Request RequestOf(const Text& text, Vec2 room, float smallest, float largest) {
    return {text.text, text.face,        text.richText, room, std::min(smallest, largest),
            largest,   text.lineSpacing, text.wrap};
}

/// One layer of a text: its shadow, its outline or its face.
struct Pass {
    // Its area is the whole block, whose top edge also fixes the first baseline.
    Brush brush;
    Vec2 offset;
    float outline = 0;
    // Colour marks apply to the face alone; shadow and outline keep one colour throughout.
    bool usesMarks = false;
};

void PaintPass(Painter& painter, const Text& text, const TextLayout& layout, const Rect& rect, const Pass& pass) {
    const float size = layout.fontSize;
    const float pixels = size * painter.CanvasScale();
    // Text of 30 pixels is rasterised at 60, and text of 400 at 320. Only the sharpness depends on
    // this, since glyph boxes and advances are scaled by the font size.
    const int rasterSize = RoundToInt(Clamp(pixels < kSupersampleBelow ? pixels * 2 : pixels, 1, kLargestRasterSize));
    // From canvas units to raster pixels: a width of 2 at font size 20, rasterised at 40, becomes
    // 4.
    const float outline = pass.outline * static_cast<float>(rasterSize) / size;
    // Left, Center and Right become 0, 0.5 and 1, the share of the free width that goes before the
    // line. This relies on the order of the enum.
    const float across = static_cast<float>(text.align) / 2;
    float baseline = pass.brush.area.max.y - (text.face == FontFace::Icons ? kIconAscent : kAscent) * size;
    for (const TextLayout::Line& line : layout.lines) {
        Vec2 pen =
            Vec2{rect.min.x + (rect.Size().x - line.width * size) * across, painter.SnapY(baseline)} + pass.offset;
        for (int i = line.begin; i < line.end; ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs[i];
            const GlyphAtlas::Glyph& drawn = painter.glyphs.Get(glyph.face, glyph.code, rasterSize, outline);
            Brush brush = pass.brush;
            // Multiplied by the text's own alpha, so that marked words fade along with the rest.
            if (pass.usesMarks && glyph.color) brush.color = glyph.color->WithAlpha(glyph.color->a * text.color.a);
            // A glyph with an empty box draws nothing but still moves the pen.
            if (drawn.box.Size().x > 0)
                painter.Quad({pen + drawn.box.min * size, pen + drawn.box.max * size}, drawn.uv, brush);
            pen.x += glyph.advance * size;
        }
        baseline -= TextLayout::kLineHeight * text.lineSpacing * size;
    }
}

}  // namespace

// Rebuilds the layout only when a field of the request differs. The returned reference lasts until
// a call with a different request replaces the cache. Without bestFit both sizes are equal, which
// leaves nothing to search.
const TextLayout& Text::LayoutIn(Vec2 size) const {
    TextLayout::Request request = RequestOf(*this, size, bestFit ? minFontSize : fontSize, fontSize);
    if (!cachedLayout || cachedLayout->request != request)
        cachedLayout = std::make_shared<TextLayout>(std::move(request));
    return *cachedLayout;
}

Vec2 Text::PreferredSize(float width) const {
    // Bypasses the cache, so measuring doesn't push out the layout being drawn, but each call lays
    // the text out afresh.
    return TextLayout(RequestOf(*this, {width, kInfinity}, fontSize, fontSize)).Size();
}

float Text::BestFitSize(float smallest, float largest) const {
    return TextLayout(RequestOf(*this, GetRect().Size(), smallest, largest)).fontSize;
}

std::string Text::PlainText() const {
    if (face == FontFace::Icons) return text;
    std::u32string plain;
    for (const TextLayout::Glyph& glyph : LayoutIn(GetRect().Size()).glyphs) plain += glyph.code;
    return EncodeUtf8(plain);
}

bool Text::Overflows() const { return !text.empty() && !LayoutIn(GetRect().Size()).fits; }

bool Text::HasMissingGlyph() const {
    // Line breaks are kept among the glyphs, and a font needn't have one for them.
    return std::ranges::any_of(LayoutIn(GetRect().Size()).glyphs, [](const TextLayout::Glyph& glyph) {
        return glyph.code != '\n' && !Font::Get(glyph.face).HasGlyph(glyph.code);
    });
}

void Text::Paint(Painter& painter, const Rect& rect) {
    if (text.empty() || fontSize <= 0) return;
    const TextLayout& layout = LayoutIn(rect.Size());
    const float height = layout.Size().y;
    // Top, Middle and Bottom give 0, 0.5 and 1 of the free height above the block: 40 units of
    // text in 100, in the middle, start 30 below the top.
    const float top = rect.max.y - (rect.Size().y - height) * static_cast<float>(verticalAlign) / 2;
    const Rect block{{rect.min.x, top - height}, {rect.max.x, top}};
    // Outline and shadow shrink with a text that had to.
    const float shrink = layout.fontSize / fontSize;
    const auto faded = [&](Color layer) { return Brush{block, layer.WithAlpha(layer.a * color.a)}; };

    painter.UseTexture(painter.glyphs.GlName());
    if (shadowColor.a > 0) {
        // The shadow takes the outline's width too, so that it matches the silhouette of the
        // outlined text.
        PaintPass(painter, *this, layout, rect, {faded(shadowColor), shadowOffset * shrink, outlineWidth * shrink});
    }
    if (outlineWidth > 0) PaintPass(painter, *this, layout, rect, {faded(outlineColor), {}, outlineWidth * shrink});
    PaintPass(painter, *this, layout, rect, {{block, color, gradient}, {}, 0, true});
}

}  // namespace tarnhill
