#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/ui/Text.h"

namespace tarnhill {

struct GlyphPicture;

/// The texture that holds every glyph drawn so far, at each size. It needs the OpenGL context. It starts small and
/// doubles its height when it is cleared for being full, up to a square.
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
    /// True once a glyph has found no room, and so was left out.
    bool IsFull() const { return full; }
    /// Forgets every glyph; a full atlas grows first, if it can.
    void Clear();

private:
    void Allocate(int rows);
    Glyph Insert(const GlyphPicture& picture, int pixelSize);

    std::unordered_map<std::uint64_t, Glyph> glyphs;
    unsigned texture = 0;
    int height = 0;
    glm::ivec2 cursor;
    int shelfHeight = 0;
    bool full = false;
};

}  // namespace tarnhill
