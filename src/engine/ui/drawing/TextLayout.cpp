/*
 * Lays out a text by shaping it once and then breaking it into lines at ever smaller sizes until
 * it fits. Shaping needs no repeat, because advances are in ems and so don't depend on the size.
 * Lines are index ranges into `glyphs`, which must therefore stay as shaped. The lines, `fontSize`
 * and `fits` are those of the last size tried.
 */
#include "engine/ui/drawing/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/ui/drawing/Font.h"

namespace tarnhill {
namespace {

// Slack in each comparison with the room, so that a text which fits exactly isn't refused over
// rounding.
constexpr float kTolerance = 0.5f;  // Canvas units.

std::optional<Color> ColorNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> kNames[] = {
        {"white", kWhite},
        {"black", kBlack},
        {"red", Color::Hex(0xF0484B)},
        {"green", Color::Hex(0x35B94A)},
        {"blue", Color::Hex(0x2492F5)},
        {"yellow", Color::Hex(0xFFD21F)},
        {"orange", Color::Hex(0xFF7F27)},
    };
    for (const auto& [known, color] : kNames) {
        if (known == name) return color;
    }
    return Color::Parse(name);
}

/// The marks that are open at a point of the text.
struct Marks {
    std::vector<Color> colors;
    int bold = 0;

    /// False for what isn't a mark, which then stays in the text.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b" || tag == "/b") {
            bold += tag == "b" ? 1 : -1;
        } else if (tag == "/color") {
            // A closing mark with nothing open is still swallowed, but mustn't pop an empty list.
            if (!colors.empty()) colors.pop_back();
        } else if (auto color = tag.starts_with(kColor) ? ColorNamed(tag.substr(kColor.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)) {
    Shape();
    // Sizes go down by 1 and end on the smallest exactly: from 20.5 to 18 they are 20.5, 19.5,
    // 18.5 and 18.
    float size = request.largestSize;
    while (!TrySize(size) && size > request.smallestSize) size = std::max(size - 1, request.smallestSize);
}

void TextLayout::Shape() {
    if (request.face == FontFace::Icons) {
        // The whole text is one icon's name, taken to be an em wide, and no marks are read in it.
        if (!request.text.empty())
            glyphs.push_back({Font::Get(request.face).IconCode(request.text), request.face, {}, 1});
        return;
    }
    const std::u32string text = DecodeUtf8(request.text);
    Marks marks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without a closing '>' the '<' is an ordinary character, as in "a < b".
        const std::size_t close = request.richText && text[i] == '<' ? text.find('>', i) : text.npos;
        if (close != text.npos && marks.Apply(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
            i = close;
            continue;
        }
        // Dropping these makes "\r\n" a single line break.
        if (text[i] == '\r') continue;
        Glyph glyph{text[i] == '\t' ? U' ' : text[i], marks.bold > 0 ? FontFace::Heavy : request.face, {}};
        if (!marks.colors.empty()) glyph.color = marks.colors.back();
        if (glyph.code != '\n') {
            Font& font = Font::Get(glyph.face);
            glyph.advance = font.Advance(glyph.code);
            if (!glyphs.empty() && glyphs.back().code != '\n') {
                // Kerning goes to the earlier glyph of the pair, so summing advances along a line
                // includes it. Nothing is kerned across a line break.
                glyphs.back().advance += font.Kerning(glyphs.back().code, glyph.code);
            }
        }
        glyphs.push_back(glyph);
    }
}

void TextLayout::AddLine(int begin, int end) {
    while (end > begin && glyphs[end - 1].code == ' ') --end;
    float width = 0;
    for (int i = begin; i < end; ++i) width += glyphs[i].advance;
    lines.push_back({begin, end, width});
}

// Fills each line greedily, with `lastBreak` just after the latest space or hyphen. For "ab cd",
// with letters of 0.5, a space of 0.25 and a limit of 2, the 'd' brings the width to 2.25. The
// line then ends at index 3, is trimmed to "ab", and the next begins at 'c'.
bool TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    bool wordsWhole = true;
    int begin = 0;
    int lastBreak = 0;
    float width = 0;
    for (int i = 0; i < std::ssize(glyphs); ++i) {
        const char32_t code = glyphs[i].code;
        width += glyphs[i].advance;
        if (code == '\n') {
            AddLine(begin, i);
            begin = i + 1;
            width = 0;
        } else if (code != ' ' && width > maxWidth && i > begin) {
            // With no break since the line began, the word itself is too wide and is cut before
            // this glyph. The line holds at least one glyph by then, so the loop always moves on.
            wordsWhole &= lastBreak > begin;
            const int next = lastBreak > begin ? lastBreak : i;
            AddLine(begin, next);
            begin = next;
            // The loop's increment brings `i` back to `next`, and the glyphs carried over are
            // measured again for the new line.
            i = next - 1;
            width = 0;
        } else if (code == ' ' || (code == '-' && i > begin && glyphs[i - 1].code != ' ')) {
            // The hyphen stays on its line. One that starts a line or follows a space gives no
            // break, so "-5" holds together.
            lastBreak = i + 1;
        }
    }
    // A text that ends in a newline gets an empty last line.
    if (!glyphs.empty()) AddLine(begin, static_cast<int>(glyphs.size()));
    return wordsWhole;
}

bool TextLayout::TrySize(float size) {
    fontSize = size;
    // Advances are in ems, so the room is divided by the size: 100 units at size 20 allow 5.025
    // ems. Without wrapping, only newlines break.
    const bool wordsWhole = BreakLines(request.wrap ? (request.room.x + kTolerance) / size : kInfinity);
    // The space above the first line and below the last may stick out.
    const Vec2 inked = Size() - Vec2{0, (kLineHeight - 1) * size};
    fits = wordsWhole && inked.x <= request.room.x + kTolerance && inked.y <= request.room.y + kTolerance;
    // A text without lines ends the search at once, as a smaller size would change nothing.
    return fits || lines.empty();
}

Vec2 TextLayout::Size() const {
    if (lines.empty()) return {};
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // Spacing counts only between lines: two lines at size 20 and spacing 1.5 are 1.21 * 2.5 * 20
    // = 60.5 high.
    return Vec2{width, kLineHeight * (1 + static_cast<float>(lines.size() - 1) * request.lineSpacing)} * fontSize;
}

}  // namespace tarnhill
