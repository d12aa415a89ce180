#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

namespace tarnhill {

/// A text turned into glyphs and broken into lines. Widths are in ems.
struct TextLayout {
    static constexpr float kLineHeight = 1.21f;

    struct Glyph {
        char32_t code;
        FontFace face;
        std::optional<Color> color;
        float advance = 0;  ///< With the kerning towards the next glyph.
    };
    struct Line {
        int begin, end;
        float width;
    };
    /// Everything that the result depends on, to tell when it is out of date.
    struct Request {
        std::string text;
        FontFace face = FontFace::Regular;
        bool richText = true;
        Vec2 room;  ///< Canvas units, as are the sizes.
        float smallestSize = 0, largestSize = 0;
        float lineSpacing = 1;
        bool wrap = true;

        bool operator==(const Request&) const = default;
    };

    Request request;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float fontSize = 0;
    bool fits = true;

    /// Takes the largest whole step of size that fits, else the smallest.
    explicit TextLayout(Request wanted);
    /// In canvas units.
    Vec2 Size() const;

private:
    void Shape();
    /// False when a word had to be cut.
    bool BreakLines(float maxWidth);
    void AddLine(int begin, int end);
    bool TrySize(float size);
};

}  // namespace tarnhill
