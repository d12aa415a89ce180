/*
 * Checks how picture bytes become bitmaps, textures and sprites: what decoding keeps and refuses,
 * which way rows are counted, and how large a texture a sprite hands out for the size at which it
 * is shown. Bad picture files give an empty result from Bitmap::Decode, while an SVG without a
 * size throws. One test loads a picture from the assets; the others make their own.
 */
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace tarnhill {
namespace {

using namespace std::string_literals;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

TEST(PictureTest, APngSurvivesTheRoundTripAndTexturesCountRowsFromTheBottom) {
    Bitmap bitmap(3, 2, kBlue);
    bitmap.Set(0, 0, kRed);
    const TexturePtr texture = Texture::FromImageBytes(bitmap.EncodePng());
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Pixels().rgba, bitmap.rgba);
    EXPECT_EQ(texture->GetPixel(0, 1), kRed);
    EXPECT_EQ(texture->GetPixel(0, 0), kBlue);
    // Coordinates outside are clamped: (-5, 99) reads (0, 1), the top left corner.
    EXPECT_EQ(texture->GetPixel(-5, 99), kRed);
}

TEST(PictureTest, HostileFilesAreRefused) {
    const std::string png = Bitmap(8, 8, kRed).EncodePng();
    // The strings with zero bytes need their s suffix, as a plain literal would end at the first
    // zero.
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"another format", "<svg width='4' height='4'/>"},
        {"cut off in the header", png.substr(0, 18)},
        {"cut off in the data", png.substr(0, 45)},
        {"a valid PNG that is too wide", Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()},
        {"a JPEG of 60000 by 60000", "\xFF\xD8\xFF\xC0\x00\x0B\x08\xEA\x60\xEA\x60\x01\x01\x11\x00"s},
        {"a JPEG segment that runs past the end", "\xFF\xD8\xFF\xE0\xFF\xFF"s},
    };
    for (const auto& [what, bytes] : files) EXPECT_FALSE(Bitmap::Decode(bytes)) << what;
}

TEST(PictureTest, ASpriteKeepsItsDocumentsSizeAtAnyDensity) {
    const Sprite sprite = Sprite::FromSvg(
        "<svg viewBox='0 0 40 20'><rect stroke-width='7' width='20' height='20' fill='red'/></svg>", {}, 3);
    EXPECT_EQ(sprite.Size(), Vec2(40, 20));
    EXPECT_EQ(sprite.texture->Width(), 120);
    EXPECT_EQ(sprite.texture->GetPixel(50, 30), kRed);
    // Pixel 70 lies at 70 / 3 = 23.3, beyond the rectangle's 20. A stroke of 7 would reach to
    // 23.5, but without a colour it isn't painted.
    EXPECT_EQ(sprite.texture->GetPixel(70, 30).a, 0);
    EXPECT_THROW(Sprite::FromSvg("<svg></svg>"), AssetError);
}

TEST(PictureTest, APictureFileShownSmallIsPaintedNearTheSizeShown) {
    Sprite sprite = Sprite::Load("hud/pause");
    sprite.texture->mipmaps = false;
    ASSERT_EQ(sprite.texture->Width(), 256);

    const std::pair<Vec2, int> cases[] = {
        {{60, 60}, 96},     // With room to grow a quarter, in steps of 32 pixels.
        {{60, 20}, 96},     // Stretched: the longer side decides.
        {{230, 230}, 256},  // Nearly as large as its own texture, which it keeps.
        {{900, 900}, 256},  // Larger than it.
        {{0, 0}, 256},      // Not laid out yet.
    };
    // 60 × 1.25 = 75 goes up to the next step, 96; 230 × 1.25 = 287.5 would pass the 256 there
    // are.
    for (const auto& [pixels, width] : cases) {
        SCOPED_TRACE(pixels.x);
        EXPECT_EQ(sprite.TextureFor(pixels)->Width(), width);
    }
    const TexturePtr small = sprite.TextureFor({60, 60});
    EXPECT_EQ(sprite.TextureFor({61, 59}), small) << "painted once for both";
    EXPECT_EQ(small->Height(), 96);
    EXPECT_FALSE(small->mipmaps);
    const Color middle = sprite.texture->GetPixel(128, 128), smallMiddle = small->GetPixel(48, 48);
    EXPECT_NEAR(middle.r, smallMiddle.r, 0.05f);
    EXPECT_NEAR(middle.a, smallMiddle.a, 0.05f);

    sprite.uv = {{0, 0}, {0.5f, 1}};  // The picture is twice the width of the part shown.
    // Half the picture fills 60 pixels, so all of it would take 120: 120 × 1.25 = 150, which goes
    // up to 160.
    EXPECT_EQ(sprite.TextureFor({60, 60})->Width(), 160);
    const Sprite document = Sprite::FromSvg("<svg viewBox='0 0 128 128'/>");
    EXPECT_EQ(document.TextureFor({10, 10}), document.texture) << "nothing to paint it again from";
}

}  // namespace
}  // namespace tarnhill
