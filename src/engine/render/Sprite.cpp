#include "engine/render/Sprite.h"

#include "engine/device/Screen.h"

namespace tarnhill {
namespace {

/// The pixels across of a picture `naturalWidth` units wide. A screen smaller than the reference size shows the
/// interface smaller, so the picture keeps as many pixels for each of the screen's as it has at the reference size.
int DenseWidth(int naturalWidth, float density) {
    const Vec2 scales = Screen::Size() / Screen::kReferenceSize;
    const float screenScale = std::min(scales.x, scales.y);
    if (screenScale > 0 && screenScale < 1) density *= screenScale;
    return std::max(1, RoundToInt(naturalWidth * density));
}

Sprite Dense(TexturePtr texture, Vec4 border, int naturalWidth) {
    Sprite sprite(std::move(texture));
    sprite.border = border;
    sprite.pixelsPerUnit = static_cast<float>(sprite.texture->Width()) / naturalWidth;
    return sprite;
}

}  // namespace

Sprite Sprite::Load(std::string_view path, Vec4 border, float density) {
    const std::string file = "pictures/" + std::string(path) + ".svg";
    const int naturalWidth = Texture::FromSvgFile(file)->Width();
    Sprite sprite = Dense(Texture::FromSvgFile(file, DenseWidth(naturalWidth, density)), border, naturalWidth);
    sprite.name = path.substr(path.rfind('/') + 1);
    sprite.file = file;
    return sprite;
}

Sprite Sprite::FromSvg(std::string document, Vec4 border, float density) {
    const int naturalWidth = Texture::FromSvg(document)->Width();
    return Dense(Texture::FromSvg(std::move(document), DenseWidth(naturalWidth, density)), border, naturalWidth);
}

TexturePtr Sprite::TextureFor(Vec2 pixels) const {
    // Painting costs by the pixel: the controls of the driving screen, painted at twice the size shown, took a
    // tenth of a second in the frame that first showed them. Room for a control that grows as it is pressed or
    // flashes, and steps of whole blocks of pixels, keep the repaints to one or two sizes of each picture.
    constexpr float kRoom = 1.25f;
    constexpr int kStep = 32;
    if (file.empty() || !texture || !(pixels.x > 0 && pixels.y > 0 && uv.Size().x > 0 && uv.Size().y > 0)) {
        return texture;
    }
    const Vec2 whole = pixels / uv.Size() * kRoom;
    const float across = std::max(whole.x, whole.y * texture->Width() / texture->Height());
    if (!(across < texture->Width() - kStep)) return texture;
    const int width = (static_cast<int>(std::ceil(across)) + kStep - 1) / kStep * kStep;
    TexturePtr painted = Texture::FromSvgFile(file, width);
    painted->repeat = texture->repeat;
    painted->mipmaps = texture->mipmaps;
    return painted;
}

Vec2 Sprite::Size() const {
    return texture ? uv.Size() * Vec2(texture->Width(), texture->Height()) / pixelsPerUnit : Vec2{};
}

}  // namespace tarnhill
