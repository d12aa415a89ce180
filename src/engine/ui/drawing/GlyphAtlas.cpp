#include "engine/ui/drawing/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include "engine/ui/drawing/Font.h"

namespace tarnhill {
namespace {

constexpr int kSide = 2048;  ///< Pixels across, and the most down.
/// Rows at first. A screen's text takes a few hundred, and each row costs 2 kB however much of it is used.
constexpr int kFirstHeight = 256;
constexpr int kBorder = 2;  // Empty pixels round each glyph, so that filtering doesn't reach its neighbour.
constexpr float kOutlineSteps = 2;
/// The opaque block in the top left corner: filtering anywhere within its middle reads only full coverage.
constexpr int kWhiteSide = 4;

}  // namespace

GlyphAtlas::GlyphAtlas() { Allocate(kFirstHeight); }

void GlyphAtlas::Allocate(int rows) {
    if (texture) glDeleteTextures(1, &texture);
    height = rows;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Reading coverage into every channel gives premultiplied white.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    const std::vector<std::uint8_t> white(kWhiteSide * kWhiteSide, 255);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteSide, kWhiteSide, GL_RED, GL_UNSIGNED_BYTE, white.data());
    StartShelves();
}

/// Glyphs go after the white block, with their border of empty pixels between.
void GlyphAtlas::StartShelves() {
    cursor = {kWhiteSide, 0};
    shelfHeight = kWhiteSide;
}

Vec2 GlyphAtlas::WhitePoint() const { return Vec2{kWhiteSide / 2} / Vec2(kSide, height); }

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture); }

const GlyphAtlas::Glyph& GlyphAtlas::Get(FontFace face, char32_t code, int pixelSize, float outline) {
    const auto steps = static_cast<std::uint8_t>(std::min(std::ceil(outline * kOutlineSteps), 255.f));
    const std::uint64_t key =
        std::uint64_t(face) << 56 | std::uint64_t(steps) << 48 | std::uint64_t(pixelSize) << 32 | code;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (isNew) {
        const GlyphPicture picture = Font::Get(face).Rasterise(code, pixelSize);
        if (picture.width > 0)
            entry->second = Insert(steps ? picture.Dilated(steps / kOutlineSteps) : picture, pixelSize);
    }
    return entry->second;
}

void GlyphAtlas::Clear(bool grow) {
    if (grow && full && height < kSide) Allocate(height * 2);
    glyphs.clear();
    StartShelves();
    full = false;
}

GlyphAtlas::Glyph GlyphAtlas::Insert(const GlyphPicture& picture, int pixelSize) {
    const glm::ivec2 cell = glm::ivec2{picture.width, picture.height} + 2 * kBorder;
    if (cursor.x + cell.x > kSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    full |= cell.x > kSide || cursor.y + cell.y > height;
    if (full) return {};

    std::vector<std::uint8_t> pixels(cell.x * cell.y);
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.coverage[y * picture.width], picture.width, &pixels[(y + kBorder) * cell.x + kBorder]);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, cell.x, cell.y, GL_RED, GL_UNSIGNED_BYTE, pixels.data());

    // The quad takes in one pixel of the border, for a soft edge. The cell's first row is the glyph's top.
    const Vec2 size = cell - 2;
    const Vec2 corner = cursor + 1;
    const Vec2 topLeft = picture.topLeft + glm::ivec2{1 - kBorder, kBorder - 1};
    const auto em = static_cast<float>(pixelSize);
    cursor.x += cell.x;
    shelfHeight = std::max(shelfHeight, cell.y);
    const Vec2 side(kSide, height);
    return {{(topLeft - Vec2{0, size.y}) / em, (topLeft + Vec2{size.x, 0}) / em},
            {(corner + Vec2{0, size.y}) / side, (corner + Vec2{size.x, 0}) / side}};
}

}  // namespace tarnhill
