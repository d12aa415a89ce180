#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/FrameJobs.h"
#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

/// The text of an attribute of the root element; empty when there is none.
std::string SvgAttribute(std::string_view document, std::string_view name) {
    const std::size_t start = document.find("<svg");
    if (start == document.npos) return {};
    std::string tag(document.substr(start, document.find('>', start) - start));
    std::ranges::replace(tag, '\'', '"');
    std::ranges::replace_if(
        tag, [](char letter) { return letter == '\n' || letter == '\t' || letter == ','; }, ' ');
    const std::string opening = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(opening);
    if (at == tag.npos) return {};
    const std::size_t value = at + opening.size();
    return tag.substr(value, tag.find('"', value) - value);
}

Vec2 SvgSize(std::string_view document) {
    const auto length = [&](std::string_view name) {
        return ParseFloat(ReplaceAll(SvgAttribute(document, name), "px", "")).value_or(0);
    };
    Vec2 size{length("width"), length("height")};
    if (size.x <= 0 || size.y <= 0) {
        auto box = Split(SvgAttribute(document, "viewBox"), ' ');
        std::erase(box, "");
        if (box.size() == 4) size = {ParseFloat(box[2]).value_or(0), ParseFloat(box[3]).value_or(0)};
    }
    if (size.x <= 0 || size.y <= 0) throw AssetError("an SVG picture needs a width and height, or a viewBox");
    return size;
}

/// Rows from the bottom, and colours multiplied by alpha so that filtering leaves no dark fringes.
std::vector<std::uint8_t> ForUpload(const Bitmap& bitmap) {
    std::vector<std::uint8_t> texels(bitmap.rgba.size());
    const std::size_t rowSize = bitmap.width * std::size_t{4};
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* from = bitmap.rgba.data() + y * rowSize;
        std::uint8_t* to = texels.data() + (bitmap.height - 1 - y) * rowSize;
        for (std::size_t at = 0; at < rowSize; at += 4) {
            const unsigned alpha = to[at + 3] = from[at + 3];
            for (std::size_t channel = at; channel < at + 3; ++channel)
                to[channel] = (from[channel] * alpha + 127) / 255;
        }
    }
    return texels;
}

/// The next level of a mipmap chain from texels as `ForUpload` gives them. Each texel samples the larger level
/// bilinearly at its own centre, as a graphics card's blit does, which for an even side is the mean of two texels.
/// Built here rather than by `glGenerateMipmap`, which a software renderer runs as a draw that it first compiles:
/// about 50 ms for each kind of texture, on the first frame that shows it.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& texels, int width, int height) {
    /// Where an output texel samples along one side: the two texels read, and the second's weight in 1/256ths.
    struct Tap {
        int first;
        int second;
        int weight;
    };
    const auto taps = [](int from) {
        const int to = std::max(1, from / 2);
        std::vector<Tap> along(to);
        for (int at = 0; at < to; ++at) {
            const float centre = std::max(0.f, (at + 0.5f) * from / to - 0.5f);
            const int first = std::min(static_cast<int>(centre), from - 1);
            along[at] = {first, std::min(first + 1, from - 1), RoundToInt((centre - first) * 256)};
        }
        return along;
    };
    const std::vector<Tap> across = taps(width);
    const std::vector<Tap> down = taps(height);
    std::vector<std::uint8_t> half(across.size() * down.size() * 4);
    std::uint8_t* to = half.data();
    const auto texel = [&](int x, int y) { return texels.data() + (std::size_t(y) * width + x) * 4; };
    for (const Tap& row : down) {
        for (const Tap& column : across) {
            const std::uint8_t* corners[] = {texel(column.first, row.first), texel(column.second, row.first),
                                             texel(column.first, row.second), texel(column.second, row.second)};
            const int weights[] = {(256 - column.weight) * (256 - row.weight), column.weight * (256 - row.weight),
                                   (256 - column.weight) * row.weight, column.weight * row.weight};
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 1 << 15;
                for (int corner = 0; corner < 4; ++corner) sum += corners[corner][channel] * weights[corner];
                *to++ = static_cast<std::uint8_t>(sum >> 16);
            }
        }
    }
    return half;
}

/// The texels of each level of the picture that is uploaded, from the largest.
std::vector<std::vector<std::uint8_t>> Levels(const Bitmap& picture, bool mipmaps) {
    std::vector<std::vector<std::uint8_t>> levels{ForUpload(picture)};
    int levelWidth = picture.width;
    int levelHeight = picture.height;
    while (mipmaps && !levels.back().empty() && (levelWidth > 1 || levelHeight > 1)) {
        levels.push_back(HalfSize(levels.back(), levelWidth, levelHeight));
        levelWidth = std::max(1, levelWidth / 2);
        levelHeight = std::max(1, levelHeight / 2);
    }
    return levels;
}

Bitmap PaintSoftDisc(int side) {
    Bitmap disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float fromCenter = Length(Vec2(x + 0.5f, y + 0.5f) * (2.f / side) - Vec2{1});
            const float inside = Clamp01(1 - fromCenter * fromCenter);
            disc.Set(x, y, kWhite.WithAlpha(inside * inside * inside));
        }
    }
    return disc;
}

/// Assets don't change while the process runs, so launches can share what has been drawn.
auto& LoadedFiles() {
    static auto& loaded = *new std::map<std::tuple<std::string, int, int>, TexturePtr>;
    return loaded;
}

}  // namespace

/// A picture painted on another thread.
struct Texture::Ahead : FrameJob {
    std::function<Bitmap()> paint;
    bool mipmaps = true;
    int width = 0;
    int height = 0;
    std::vector<std::vector<std::uint8_t>> levels;

    void Make() override {
        const Bitmap picture = paint();
        width = picture.width;
        height = picture.height;
        levels = Levels(picture, mipmaps);
    }
};

namespace {

JobsAhead<Texture::Ahead>& Painting() {
    // Never destroyed, like `LoadedFiles`.
    static auto& painting = *new JobsAhead<Texture::Ahead>;
    return painting;
}

/// Named by `GlNameSoon` and still to be uploaded.
std::vector<const Texture*>& Soon() {
    static auto& soon = *new std::vector<const Texture*>;
    return soon;
}

}  // namespace

Texture::Texture(int pixelsAcross, int pixelsDown, std::function<Bitmap()> painter)
    : width(pixelsAcross), height(pixelsDown), paint(std::move(painter)) {}

Texture::~Texture() {
    Painting().Forget(this);
    std::erase(Soon(), this);
    if (glName) glDeleteTextures(1, &glName);
}

void Texture::PaintAhead(const std::vector<const Texture*>& textures) {
    for (const Texture* texture : textures) {
        if (!texture->WaitsToBePainted()) continue;
        auto ahead = std::make_shared<Ahead>();
        ahead->paint = texture->paint;
        ahead->mipmaps = texture->mipmaps;
        Painting().Add(texture, texture->ahead, std::move(ahead));
    }
    Painting().Start();
}

// Painted again when it is first drawn, rather than held in memory for a picture that may never be shown.
void Texture::FinishPaintingAhead() { Painting().Finish(); }

unsigned Texture::GlNameSoon() const {
    if (!WaitsToBePainted()) return GlName();
    if (!glName) glGenTextures(1, &glName);
    Soon().push_back(this);
    return glName;
}

void Texture::PaintSoon() { PaintAhead(Soon()); }

void Texture::UploadSoon() {
    if (Soon().empty()) return;
    for (const Texture* texture : Soon()) texture->GlName();
    Soon().clear();
    FinishPaintingAhead();
}

std::shared_ptr<Texture::Ahead> Texture::TakeAhead() const {
    if (!ahead) return nullptr;
    std::shared_ptr<Ahead> taken = std::exchange(ahead, nullptr);
    taken->Wait();
    return taken;
}

TexturePtr Texture::Lazy(int width, int height, std::function<Bitmap()> paint) {
    return std::make_shared<Texture>(width, height, std::move(paint));
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    auto texture = Lazy(0, 0, nullptr);
    texture->SetPixels(std::move(bitmap));
    return texture;
}

TexturePtr Texture::FromSvg(std::string document, int width, int height) {
    if (width <= 0 || height <= 0) {
        const Vec2 natural = SvgSize(document);
        const float scale = width > 0 ? width / natural.x : height > 0 ? height / natural.y : 1;
        width = std::max(1, RoundToInt(natural.x * scale));
        height = std::max(1, RoundToInt(natural.y * scale));
    }
    return Lazy(width, height,
                [document = std::move(document), width, height] { return Bitmap::FromSvg(document, width, height); });
}

TexturePtr Texture::FromSvgFile(std::string_view assetPath, int width, int height) {
    TexturePtr& texture = LoadedFiles()[{std::string(assetPath), width, height}];
    if (texture) return texture;
    std::string document = Assets::Read(assetPath);
    try {
        texture = FromSvg(std::move(document), width, height);
    } catch (const AssetError& error) {
        throw AssetError(std::string(assetPath) + ": " + error.what());
    }
    return texture;
}

void Texture::ReleaseUnusedFiles() {
    // About 180 by 180 and up: the portraits and cards of menus already left held about 5 MB through a level at
    // 1280 by 720. Smaller icons stay, since many of them show again in every menu and cost little each.
    constexpr int kLargePixels = 32 * 1024;
    std::erase_if(LoadedFiles(), [](const auto& entry) {
        const TexturePtr& texture = entry.second;
        return texture.use_count() == 1 && texture->uploaded && texture->width * texture->height >= kLargePixels;
    });
}

TexturePtr Texture::FromImageBytes(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap)) : nullptr;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    auto texture = Lazy(width, height, [width, height] { return Bitmap(width, height); });
    texture->mipmaps = false;
    return texture;
}

// These two are never destroyed: the context may be gone by the time that statics are.
const TexturePtr& Texture::White() {
    static const auto& white = *new TexturePtr(FromBitmap(Bitmap(1, 1, kWhite)));
    return white;
}

const TexturePtr& Texture::SoftDisc() {
    static const auto& disc = *new TexturePtr([] {
        constexpr int kSide = 64;
        auto texture = Lazy(kSide, kSide, [] { return PaintSoftDisc(kSide); });
        texture->mipmaps = false;
        return texture;
    }());
    return disc;
}

const Bitmap& Texture::Pixels() const {
    ahead.reset();  // What is painted ahead is only fit to upload; its thread goes on with a picture of its own.
    if (pixels.rgba.empty() && paint) pixels = paint();
    return pixels;
}

Color Texture::GetPixel(int x, int y) const { return Pixels().At(x, height - 1 - y); }

void Texture::SetPixels(Bitmap bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    pixels = std::move(bitmap);
    paint = nullptr;
    ahead.reset();
    uploaded = false;
}

unsigned Texture::GlName() const {
    if (uploaded) return glName;
    if (!glName) glGenTextures(1, &glName);
    uploaded = true;  // Set first, so that a picture that can't be painted is reported only once.
    std::vector<std::vector<std::uint8_t>> levels;
    int levelWidth = 0;
    int levelHeight = 0;
    if (const std::shared_ptr<Ahead> painted = TakeAhead()) {
        levels = std::move(painted->levels);
        levelWidth = painted->width;
        levelHeight = painted->height;
    } else {
        const Bitmap& picture = Pixels();
        levels = Levels(picture, mipmaps);
        levelWidth = picture.width;
        levelHeight = picture.height;
    }
    glBindTexture(GL_TEXTURE_2D, glName);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, levelWidth, levelHeight, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, levels[level].data());
        levelWidth = std::max(1, levelWidth / 2);
        levelHeight = std::max(1, levelHeight / 2);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (paint) pixels = {};  // It can be painted again.
    return glName;
}

}  // namespace tarnhill
