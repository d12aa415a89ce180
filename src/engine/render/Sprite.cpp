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
    return sprite;
}

Sprite Sprite::FromSvg(std::string document, Vec4 border, float density) {
    const int naturalWidth = Texture::FromSvg(document)->Width();
    return Dense(Texture::FromSvg(std::move(document), DenseWidth(naturalWidth, density)), border, naturalWidth);
}

Vec2 Sprite::Size() const {
    return texture ? uv.Size() * Vec2(texture->Width(), texture->Height()) / pixelsPerUnit : Vec2{};
}

}  // namespace tarnhill
