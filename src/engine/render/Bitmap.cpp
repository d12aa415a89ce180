/*
 * Converts pictures between file formats and tightly packed RGBA bytes through SDL_image, and
 * reads, sets and blends single pixels. `Decode` takes PNG and JPEG, and reads the declared size
 * from the header before the decoder runs. Both it and `FromSvg` hand the loaded surface to
 * `ToBitmap`, which frees it and packs its rows. Pixels outside a bitmap read as the nearest edge
 * and are ignored when set, which is how `Draw` clips.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/Assets.h"

namespace tarnhill {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Spans the signature and the header chunk's length and name, so the width follows at 16 and the
// height at 20. The count is given because the literal contains zero bytes.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16};
constexpr std::string_view kJpegStart = "\xFF\xD8";
// Also keeps the size of what `Decode` opens within the `int` that `Open` casts to.
constexpr std::size_t kMaxFileSize = 64 << 20;

struct DeclaredSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// 0 when the number doesn't lie wholly within `bytes`.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    // Made unsigned first, because a signed byte from 0x80 up would spoil the higher bits. The
    // bytes 01 2C give 300.
    for (char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Walks the segments up to the frame header.
DeclaredSize JpegSize(std::string_view bytes) {
    std::size_t at = kJpegStart.size();
    // Past the end this reads 0, so a truncated file ends the loop.
    while (BigEndian(bytes, at, 1) == 0xFF) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (marker == 0xFF) {  // Padding.
            ++at;
            continue;
        }
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
        if (!hasLength) break;
        // These three lie among the frame markers but don't start a frame.
        const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The height comes before the width, after the marker, the length and one byte of
        // precision.
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        // The length counts its own two bytes but not the marker's.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return {};
}

// The bytes are read in place, so they must outlive the stream.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Takes over `loaded`, which may be null.
std::optional<Bitmap> ToBitmap(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted) return std::nullopt;
    Bitmap bitmap(converted->w, converted->h);
    const std::ptrdiff_t rowSize = bitmap.width * 4;
    // Copied row by row, because a surface may pad its rows beyond four bytes a pixel.
    for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.rgba[y * rowSize], static_cast<char*>(converted->pixels) + y * converted->pitch, rowSize);
    }
    return bitmap;
}

// Adding 0.5 rounds to the nearest: 0.5 becomes 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

Bitmap::Bitmap(int pixelsAcross, int pixelsDown, Color fill)
    : width(pixelsAcross), height(pixelsDown), rgba(static_cast<std::size_t>(width) * height * 4) {
    // The vector starts out zeroed, which already means clear.
    if (fill == kClear) return;
    const std::uint8_t pixel[] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (std::size_t at = 0; at < rgba.size(); at += 4) std::memcpy(&rgba[at], pixel, 4);
}

Bitmap Bitmap::FromSvg(std::string_view document, int width, int height) {
    const Stream stream = Open(document);
    auto drawn = stream ? ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
    if (!drawn) throw AssetError(std::string("A picture is not valid SVG: ") + SDL_GetError());
    if (drawn->width == width && drawn->height == height) return std::move(*drawn);
    // The drawing keeps its proportions, so one side can fall short. A result of 100 by 50 goes 25
    // down in a bitmap of 100 by 100.
    Bitmap fitted(width, height);
    fitted.Draw(*drawn, (width - drawn->width) / 2, (height - drawn->height) / 2);
    return fitted;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with(kPngStart);
    if (bytes.size() > kMaxFileSize || (!isPng && !bytes.starts_with(kJpegStart))) return std::nullopt;
    // A tiny file can declare an enormous picture, so its word is checked before any memory is set aside.
    const auto size = isPng ? DeclaredSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)} : JpegSize(bytes);
    // 0 is also how an unreadable header shows.
    if (size.width == 0 || size.height == 0 || size.width > kMaxSide || size.height > kMaxSide) return std::nullopt;
    const Stream stream = Open(bytes);
    return ToBitmap(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels instead of copying them; the cast is there because SDL takes
    // a pointer to mutable data.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // More than even a picture that doesn't compress at all needs.
    std::string file(rgba.size() + rgba.size() / 8 + height + 4096, '\0');
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    // The 0 leaves the stream open, as its position still has to give the file's length.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw std::runtime_error(std::string("Can't encode a PNG: ") + SDL_GetError());
    }
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

Color Bitmap::At(int x, int y) const {
    if (rgba.empty()) return kClear;
    const std::uint8_t* pixel = &rgba[(Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)) * std::size_t{4}];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    std::uint8_t* pixel = &rgba[(y * width + x) * std::size_t{4}];
    for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

void Bitmap::Draw(const Bitmap& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        for (int column = 0; column < other.width; ++column) {
            const Color over = other.At(column, row);
            // This also rules out an `alpha` of 0, by which the blend below would divide.
            if (over.a == 0) continue;
            const Color under = At(x + column, y + row);
            const float alpha = over.a + under.a * (1 - over.a);
            // Half opaque over half opaque gives an alpha of 0.75 and a share of 0.67. Over a
            // clear pixel the share is 1, so the colour stored beneath doesn't tint the result.
            Set(x + column, y + row, Lerp(under, over, over.a / alpha).WithAlpha(alpha));
        }
    }
}

}  // namespace tarnhill
