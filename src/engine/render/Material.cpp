/*
 * Builds materials in layers: `Halo` starts from `Additive`, which like `Transparent` starts from
 * `Unlit`, and each changes only what it adds. Every call makes a new material, so changing one
 * result leaves the others alone.
 */
#include "engine/render/Material.h"

namespace tarnhill {

MaterialPtr Material::Lit(Color color, float gloss) {
    // Fields not named here keep the defaults of the struct, `lit` among them; named ones must
    // follow its order of declaration.
    return std::make_shared<Material>(Material{.color = color, .gloss = gloss});
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
    return std::make_shared<Material>(Material{.color = color, .texture = std::move(texture), .lit = false});
}

MaterialPtr Material::Transparent(Color color, TexturePtr texture) {
    MaterialPtr material = Unlit(color, std::move(texture));
    material->blend = Blend::Alpha;
    return material;
}

MaterialPtr Material::Additive(Color color, TexturePtr texture) {
    MaterialPtr material = Unlit(color, std::move(texture));
    material->blend = Blend::Additive;
    return material;
}

MaterialPtr Material::Halo(Color color) {
    MaterialPtr material = Additive(color, Texture::SoftDisc());
    material->billboard = true;
    material->doubleSided = true;
    return material;
}

MaterialPtr Material::Ground(Color color, int decalLayer) {
    return std::make_shared<Material>(Material{.color = color, .weathered = true, .decalLayer = decalLayer});
}

}  // namespace tarnhill
