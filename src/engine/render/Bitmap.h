#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace tarnhill {

/// A picture in memory: 8-bit RGBA with straight alpha. Rows run from the top, and (0, 0) is the top left pixel.
struct Bitmap {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int pixelsAcross, int pixelsDown, Color fill = kClear);

    /// Draws an SVG document as large as fits the size. Throws `AssetError` for a malformed one.
    static Bitmap FromSvg(std::string_view document, int width, int height);
    /// Reads a PNG or JPEG file from anywhere. Gives nothing for other data or a side longer than `kMaxSide`.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    /// Coordinates beyond the edge read the edge.
    Color At(int x, int y) const;
    /// Coordinates beyond the edge are ignored.
    void Set(int x, int y, Color color);
    /// Blends `other` over this picture, with its top left corner at (x, y).
    void Draw(const Bitmap& other, int x, int y);
};

}  // namespace tarnhill
