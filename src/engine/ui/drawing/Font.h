#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/Text.h"

struct _TTF_Font;

namespace tarnhill {

/// The coverage of one glyph, with rows from the top.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    glm::ivec2 topLeft;  ///< From the pen on the baseline; y is up.
    std::vector<std::uint8_t> coverage;

    /// The same shape, thicker by `radius` pixels all round.
    GlyphPicture Dilated(float radius) const;
};

/// A typeface. Measures are in ems, so a text breaks at the same words on every screen. It needs no OpenGL context.
class Font {
public:
    /// Opened on first use and kept for the whole process. Throws `AssetError` when the file isn't installed.
    static Font& Get(FontFace face);

    /// The character code that stands for an icon of the icon font.
    char32_t IconCode(const std::string& name);
    bool HasGlyph(char32_t code);
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    GlyphPicture Rasterise(char32_t code, int pixelSize);

private:
    explicit Font(const char* file);
    std::string Spelling(char32_t code) const;
    float Measure(const std::string& text) const;

    _TTF_Font* measuring;
    _TTF_Font* drawing;
    std::vector<std::string> iconNames;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace tarnhill
