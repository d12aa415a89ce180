#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tarnhill {

/// A part of a texture, as the interface shows it. Cheap to copy; an empty one shows nothing.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    Vec4 border;              ///< Left, bottom, right and top margins that a sliced image doesn't stretch, in units.
    float pixelsPerUnit = 1;  ///< Texture pixels to one interface unit.
    std::string name;
    std::string file;  ///< The SVG asset that `Load` painted, which can be painted again at another size.

    Sprite() = default;
    Sprite(TexturePtr whole) : texture(std::move(whole)) {}

    /// The picture "pictures/<path>.svg", named after its file. It measures as many units as the document says and
    /// is drawn at `density` times that size, to stay sharp on large screens; less on a screen smaller than
    /// `Screen::kReferenceSize`. Throws `AssetError`.
    static Sprite Load(std::string_view path, Vec4 border = {}, float density = 2);
    static Sprite FromSvg(std::string document, Vec4 border = {}, float density = 2);

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && uv.min == other.uv.min && uv.max == other.uv.max;
    }
    /// In interface units.
    Vec2 Size() const;
    /// What to draw when the whole picture covers `pixels` of the screen: `texture`, or, for a picture loaded from a
    /// file and shown much smaller than `texture`'s size, the file painted at about the size shown.
    TexturePtr TextureFor(Vec2 pixels) const;
};

}  // namespace tarnhill
