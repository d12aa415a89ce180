#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace tarnhill {

enum class Blend {
    Opaque,    ///< Alpha is ignored.
    Cutout,    ///< Opaque, with holes where the texture's alpha is below one half.
    Alpha,     ///< Drawn after everything opaque, from far to near.
    Additive,  ///< Like `Alpha`, but only adds light.
};

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// How a surface is drawn. Its colour is `color` times the vertex colour times the texture.
struct Material {
    std::string name;
    Color color = kWhite;
    TexturePtr texture;
    Vec2 textureOffset;
    Vec2 textureScale{1};
    Blend blend = Blend::Opaque;
    bool lit = true;         ///< False shows the colour as it is, by day and by night.
    float gloss = 0;         ///< 0 to 1: sky reflection and sun highlight; car paint is about 0.5, glass 1.
    float emission = 0;      ///< 0 to 1: how far a lit surface shines by itself.
    bool weathered = false;  ///< Ground and roofs: upward faces get wet and snowy with the weather.
    bool doubleSided = false;
    bool fog = true;
    bool depthTest = true;   ///< False draws over whatever is in front.
    bool nightOnly = false;  ///< Fades in with the night and isn't drawn by day: lamp halos, pools of light.
    bool billboard = false;  ///< For geometry made by `MeshBuilder::Halo`.
    /// Above 0 the surface wins over one in the same plane with a lower number, at any distance: road markings.
    int decalLayer = 0;

    static MaterialPtr Lit(Color color = kWhite, float gloss = 0);
    static MaterialPtr Unlit(Color color = kWhite, TexturePtr texture = {});
    /// Unlit and blended by alpha.
    static MaterialPtr Transparent(Color color, TexturePtr texture = {});
    static MaterialPtr Additive(Color color, TexturePtr texture = {});
    /// An additive soft dot that faces the camera.
    static MaterialPtr Halo(Color color = kWhite);
    /// Lit and weathered.
    static MaterialPtr Ground(Color color = kWhite, int decalLayer = 0);

    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    bool IsBlended() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

}  // namespace tarnhill
