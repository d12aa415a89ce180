#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/ui/Text.h"

namespace tarnhill {

struct GlyphPicture;

/// The texture that holds every glyph drawn since it was last cleared, at each size. It needs the OpenGL context. It
/// starts small and can double its height as it is cleared, up to a square.
class GlyphAtlas {
public:
    struct Glyph {
        Rect box;  ///< In ems from the pen on the baseline.
        Rect uv;
    };

    GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    /// With an `outline` in pixels, the glyph is that much thicker all round.
    const Glyph& Get(FontFace face, char32_t code, int pixelSize, float outline);
    /// Changes when the atlas grows.
    unsigned GlName() const { return texture; }
    /// A point amid pixels of full coverage, where the atlas reads as opaque white: plain shapes sample it, so that
    /// they are drawn in one batch with the text around them.
    Vec2 WhitePoint() const;
    /// True once a glyph has found no room, and so was left out.
    bool IsFull() const { return full; }
    /// Rows of pixels, each of which costs 2 kB.
    int Rows() const { return height; }
    /// Forgets every glyph. With `grow`, a full atlas doubles its height first, if it can.
    void Clear(bool grow);

private:
    void Allocate(int rows);
    void StartShelves();
    Glyph Insert(const GlyphPicture& picture, int pixelSize);

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    unsigned texture = 0;
    int height = 0;
    glm::ivec2 cursor;
    int shelfHeight = 0;
    bool full = false;
};

}  // namespace tarnhill
