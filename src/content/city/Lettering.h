#pragma once

#include <string>
#include <string_view>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"

/// The stroke capitals and digits of assets/city/lettering.json, for signs, shop fronts and road paint. Any other
/// character throws `AssetError`. Text is centred, and narrowed where it would be wider than `maxWidth`.
namespace tarnhill::City::Lettering {

/// SVG elements that write `text` around `centre`.
std::string ToSvg(std::string_view text, Vec2 centre, float height, float maxWidth, std::string_view colour);

/// Every letter in white, for the material of the slot that `Write` is used in.
TexturePtr Atlas();
/// Adds a square for each letter, around the origin of the xy plane and readable from -z.
void Write(MeshBuilder& mesh, std::string_view text, float height, float maxWidth);

}  // namespace tarnhill::City::Lettering
