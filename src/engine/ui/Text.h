#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace tarnhill {

struct TextLayout;

/// In `Icons`, the text is the name of one Material icon, such as "settings".
enum class FontFace { Regular, Bold, Heavy, Icons };
enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// A block of UTF-8 text. It understands the marks <color=#RRGGBB>, <color=red> and <b>.
class Text : public Graphic {
public:
    std::string text;
    FontFace face = FontFace::Bold;
    float fontSize = 28;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    bool wrap = true;
    bool richText = true;
    /// Shrinks from `fontSize`, as far as `minFontSize`, until the text fits its rectangle.
    bool bestFit = false;
    float minFontSize = 12;

    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset{0, -2};
    Color shadowColor = kClear;

    /// The size that the text takes at `fontSize`, wrapped at `width`.
    Vec2 PreferredSize(float width = kInfinity) const;
    /// The largest size from `smallest` to `largest` at which the text fits its rectangle, else `smallest`.
    float BestFitSize(float smallest, float largest) const;
    /// The text without its marks.
    std::string PlainText() const;
    /// True when the text, as it would be drawn, is larger than its rectangle or has a word broken in two.
    bool Overflows() const;
    bool HasMissingGlyph() const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    const TextLayout& LayoutIn(Vec2 size) const;

    mutable std::shared_ptr<TextLayout> cachedLayout;
};

}  // namespace tarnhill
