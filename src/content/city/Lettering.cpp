/*
 * Turns short texts into stroked glyphs, either as SVG paths or as textured squares on a mesh.
 * `ToSvg` and `Write` both leave spacing and narrowing to `Typeset`, so a text has the same layout
 * in either form. `Atlas` draws the glyphs through `ToSvg`, one to a grid cell, and `Write` looks
 * the cells up again. Both take the cell from `CellOf`, which goes by the order of the keys in the
 * JSON, so the two sides can't drift apart.
 */
#include "content/city/Lettering.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Assets.h"

namespace tarnhill::City::Lettering {
namespace {

// In the units of the glyphs' paths.
constexpr float kGlyphHeight = 10;
constexpr float kGap = 3.2f;
constexpr float kStroke = 1.9f;
// Leaves 3 units above and below a glyph, more than the 0.95 by which half a stroke sticks out.
// Glyphs up to 14.1 wide keep their true width in the atlas.
constexpr float kCell = 16;

// Rows are as many as columns, so there is room for 64 glyphs of 64 pixels square.
constexpr int kAtlasColumns = 8;
constexpr int kAtlasPixels = 512;

const AssetField& Glyphs() {
    static const AssetField glyphs = Assets::ReadJson("city/lettering.json");
    return glyphs;
}

// A space needs an entry too: `Typeset` measures it, though it never places it.
float WidthOf(char letter) { return Glyphs()[std::string(1, letter)]["width"].Float(); }

/// Calls `place(letter, x, scale)` with the middle of each letter, measured from the middle of the text.
template <class Place>
void Typeset(std::string_view text, float height, float maxWidth, Place place) {
    // Starting at minus one gap cancels the gap added after the last letter. Two letters of width
    // 6 give -3.2 + 9.2 + 9.2 = 15.2.
    float width = -kGap;
    for (char letter : text) width += WidthOf(letter) + kGap;
    const float scaleY = height / kGlyphHeight;
    // Only x gives way to `maxWidth`; the height is kept. The stroke is added because half of it
    // sticks out at either end. With a width of 15.2, a height of 5 and a `maxWidth` of 6, x is
    // scaled by 6 / 17.1 = 0.35 and y by 0.5.
    const Vec2 scale{std::min(scaleY, maxWidth / (width + kStroke)), scaleY};
    float x = -width / 2;
    for (char letter : text) {
        if (letter != ' ') place(letter, (x + WidthOf(letter) / 2) * scale.x, scale);
        x += WidthOf(letter) + kGap;
    }
}

// Index 10 gives column 2 of row 1, with row 0 at the top of the SVG.
Vec2 CellOf(char letter) {
    const std::vector<std::string>& keys = Glyphs().Keys();
    const int index = int(std::ranges::find(keys, std::string(1, letter)) - keys.begin());
    return {index % kAtlasColumns, index / kAtlasColumns};
}

}  // namespace

std::string ToSvg(std::string_view text, Vec2 centre, float height, float maxWidth, std::string_view colour) {
    std::string svg;
    Typeset(text, height, maxWidth, [&](char letter, float x, Vec2 scale) {
        // The scale applies before the translation, so the path's origin, its top left corner, is
        // moved from the letter's middle by half the scaled width and half the height.
        svg += fmt::format(R"svg(<path transform="translate({} {}) scale({} {})" d="{}" fill="none" stroke="{}" )svg"
                           R"(stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
                           centre.x + x - WidthOf(letter) / 2 * scale.x, centre.y - height / 2, scale.x, scale.y,
                           Glyphs()[std::string(1, letter)]["path"].String(), colour, kStroke);
    });
    return svg;
}

TexturePtr Atlas() {
    static const TexturePtr atlas = Texture::Lazy(kAtlasPixels, kAtlasPixels, [] {
        std::string svg = fmt::format(R"(<svg width="{0}" height="{0}">)", kAtlasColumns * kCell);
        for (const std::string& letter : Glyphs().Keys()) {
            svg += ToSvg(letter, (CellOf(letter[0]) + 0.5f) * kCell, kGlyphHeight, kCell, "#FFFFFF");
        }
        return Bitmap::FromSvg(svg + "</svg>", kAtlasPixels, kAtlasPixels);
    });
    return atlas;
}

void Write(MeshBuilder& mesh, std::string_view text, float height, float maxWidth) {
    mesh.Push();
    Typeset(text, height, maxWidth, [&mesh](char letter, float x, Vec2 scale) {
        const Vec2 cell = CellOf(letter);
        // Rows count down from the top but v counts up from the bottom, so cell {2, 1} has its
        // lower corner at {2, 6} / 8.
        const Vec2 corner = Vec2{cell.x, kAtlasColumns - 1 - cell.y} / float(kAtlasColumns);
        // The panel covers the whole cell, margins included, to match the UVs. Panels of
        // neighbouring narrow letters therefore overlap in their empty margins.
        mesh.Uv({corner, corner + 1.f / kAtlasColumns}).Panel({x, 0, 0}, scale * kCell, -kForward);
    });
    mesh.Pop();
}

}  // namespace tarnhill::City::Lettering
