/*
 * Turns characters and named icons into advances, kernings and cropped coverage pictures, through
 * SDL_ttf. Each face has two handles: one stays at a fixed size for measuring, the other is
 * resized for each picture. An icon's name must first go through `IconCode`, whose result then
 * passes for a character everywhere else until `Spelling` turns it back into the name. Advances
 * and kernings are worked out once for each code or pair and kept.
 */
#include "engine/ui/drawing/Font.h"

#include <SDL_ttf.h>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

// Pixels to the em, so a width of 560 pixels is 0.56 em and rounding to whole pixels costs about a
// thousandth of an em.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kFirstIconCode = 0x110000;  // Just beyond Unicode.

/// A package for a phone carries its fonts among the assets; a desktop has them installed.
TTF_Font* Open(const std::string& file) {
    if (!TTF_WasInit()) TTF_Init();
    for (const std::string& folder : {Assets::FullPath("fonts"), std::string("/usr/share/fonts")}) {
        if (TTF_Font* font = TTF_OpenFont((folder + "/" + file).c_str(), kMeasuringSize)) {
            // Hinting would fit the outlines to the pixel grid, and widths measured at one size
            // would no longer scale to the others.
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
            return font;
        }
    }
    throw AssetError("the font " + file + " is not installed");
}

/// `pen` is the glyph's origin in the surface.
GlyphPicture Crop(const SDL_Surface& surface, glm::ivec2 pen) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch counts bytes and may include padding, so the row is found in bytes before it
        // is read as 32-bit pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The bounds start inside out, so the first inked pixel sets both. Without ink, `high` stays
    // at -1 and the picture is empty.
    glm::ivec2 low{surface.w, surface.h}, high{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    // Surface rows run down while `topLeft` has y up, hence the reversed subtraction. With the pen
    // at {0, 20} and ink in columns 2 to 9 and rows 5 to 19, the picture is 8 by 15 with its top
    // left at {2, 15}.
    GlyphPicture picture{high.x - low.x + 1, high.y - low.y + 1, {low.x - pen.x, pen.y - low.y}, {}};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) picture.coverage.push_back(alphaAt(x, y));
    }
    return picture;
}

}  // namespace

GlyphPicture GlyphPicture::Dilated(float radius) const {
    // One pixel beyond the rounded radius leaves room for the soft edge: a radius of 1.5 gives a
    // reach of 3.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    GlyphPicture thick{width + 2 * reach, height + 2 * reach, topLeft + glm::ivec2{-reach, reach}, {}};
    thick.coverage.resize(thick.width * thick.height);
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
    };
    const auto stamp = [&](int x, int y, int extent) {
        // A pixel's own coverage pushes its edge out by up to one pixel. At radius 2, a full pixel
        // fully covers those 2 away, and a half covered one covers them by about half.
        const float edge = radius + static_cast<float>(at(x, y)) / 255;
        for (int dy = -extent; dy <= extent; ++dy) {
            for (int dx = -extent; dx <= extent; ++dx) {
                std::uint8_t& pixel = thick.coverage[(y + reach + dy) * thick.width + x + reach + dx];
                pixel = std::max(pixel, static_cast<std::uint8_t>(255 * Clamp01(edge - Length(Vec2(dx, dy)))));
            }
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A pixel with four full neighbours stamps only itself, as the rim does the spreading.
            // At a reach of 3 that is 1 write instead of 49.
            const bool isInside = std::min({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) == 255;
            if (at(x, y) > 0) stamp(x, y, isInside ? 0 : reach);
        }
    }
    return thick;
}

// The face's value indexes `kFiles`, so the two orders must agree. If opening throws, the slot
// stays null and the next call tries again.
Font& Font::Get(FontFace face) {
    static constexpr const char* kFiles[] = {"opentype/inter/Inter-Medium.otf", "opentype/inter/Inter-Bold.otf",
                                             "opentype/inter/Inter-ExtraBold.otf",
                                             "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
    static Font* fonts[std::size(kFiles)] = {};
    const int index = static_cast<int>(face);
    if (!fonts[index]) fonts[index] = new Font(kFiles[index]);
    return *fonts[index];
}

// Setting a size changes the whole handle, so with a shared one `Rasterise` would upset every
// later measurement.
Font::Font(const char* file) : measuring(Open(file)), drawing(Open(file)) {}

char32_t Font::IconCode(const std::string& name) {
    // Names are only ever appended, so a code stays valid: the first name gets 0x110000, the
    // second 0x110001.
    const auto index = std::ranges::find(iconNames, name) - iconNames.begin();
    if (index == std::ssize(iconNames)) iconNames.push_back(name);
    return kFirstIconCode + static_cast<char32_t>(index);
}

/// The icon font draws an icon as the ligature of its name.
std::string Font::Spelling(char32_t code) const {
    return code >= kFirstIconCode ? iconNames[code - kFirstIconCode] : EncodeUtf8({&code, 1});
}

float Font::Measure(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring, text.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

bool Font::HasGlyph(char32_t code) {
    // A known icon's name collapses into one glyph about an em wide, while an unknown name is
    // measured as separate characters.
    if (code >= kFirstIconCode) return std::abs(Advance(code) - 1) < 0.1f;
    return TTF_GlyphIsProvided32(measuring, code) != 0;
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew && code >= kFirstIconCode) {
        entry->second = Measure(Spelling(code));
    } else if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

/// Only shaping applies a modern font's kerning, so the pair is measured, between spaces that absorb overhangs.
float Font::Kerning(char32_t left, char32_t right) {
    constexpr float kLargest = 0.12f;  // A greater change is a ligature, which isn't drawn.
    // The left code fills the upper half of the key, so "AV" and "VA" are kept apart. Pairs with a
    // space keep the initial 0.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && left != ' ' && right != ' ') {
        const float pair = Measure(" " + Spelling(left) + Spelling(right) + " ");
        // With a pair measured at 1.72, advances of 0.68 and 0.66 and a space of 0.22, the change
        // is -0.06 em.
        const float change = pair - Advance(left) - Advance(right) - 2 * Advance(' ');
        entry->second = std::abs(change) <= kLargest ? change : 0;
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t code, int pixelSize) {
    TTF_SetFontSize(drawing, pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(drawing, Spelling(code).c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // A picture of zero width tells `GlyphAtlas::Get` that there is nothing to insert.
    if (!surface) return {};
    int left = 0, top = 0;
    if (code < kFirstIconCode) TTF_GlyphMetrics32(drawing, code, &left, nullptr, nullptr, &top, nullptr);
    // SDL_ttf shifts the surface's content right for a glyph that starts left of the pen, and down
    // for one that rises above the ascent. A left edge of -3 puts the pen at x = 3. Icons keep
    // zeros, so their pen is at the left edge, on the ascent.
    return Crop(*surface, {std::max(-left, 0), std::max(top, TTF_FontAscent(drawing))});
}

}  // namespace tarnhill
