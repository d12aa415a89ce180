#include "engine/render/Sprite.h"

namespace tarnhill {
namespace {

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
    Sprite sprite = Dense(Texture::FromSvgFile(file, RoundToInt(naturalWidth * density)), border, naturalWidth);
    sprite.name = path.substr(path.rfind('/') + 1);
    return sprite;
}

Sprite Sprite::FromSvg(std::string document, Vec4 border, float density) {
    const int naturalWidth = Texture::FromSvg(document)->Width();
    return Dense(Texture::FromSvg(std::move(document), RoundToInt(naturalWidth * density)), border, naturalWidth);
}

Vec2 Sprite::Size() const {
    return texture ? uv.Size() * Vec2(texture->Width(), texture->Height()) / pixelsPerUnit : Vec2{};
}

}  // namespace tarnhill
