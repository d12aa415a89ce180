#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

/// Shows a sprite in the world: unlit, centred on its object, in the object's xy plane.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = kWhite;
    float unitsPerMetre = 100;

    SpriteRenderer();

    Bounds WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Mat4& frame) override;

private:
    Mat4 Frame() const;
};

/// Lays its material flat on a surface `distance` ahead of its object, as a blob shadow is.
class Projector : public Renderer {
public:
    Vec2 size{1};
    float distance = 1;

    Projector() { castShadows = false; }

    Bounds WorldBounds() const override;
    const Mesh* Geometry(const Camera& camera, Mat4& frame) override;

private:
    Mat4 Frame() const;
};

}  // namespace tarnhill
