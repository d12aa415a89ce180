/*
 * Draws pictures on one shared unit quad, which each renderer's frame scales and places. Bounds
 * and geometry use the same frame, so they agree.
 */
#include "engine/render/SpriteRenderer.h"

namespace tarnhill {
namespace {

const Mesh& UnitQuad() {
    // Never destroyed: the context may be gone by the time that statics are.
    static const auto& quad = *new MeshPtr(Mesh::Quad());
    return *quad;
}

}  // namespace

SpriteRenderer::SpriteRenderer() {
    materials = {Material::Transparent(kWhite)};
    materials[0]->doubleSided = true;
}

Mat4 SpriteRenderer::Frame() const {
    // The sprite's size applies before the object's own scale: 200 units at 100 to the metre come
    // out 2 wide.
    return Owner().LocalToWorld() * Compose({}, {}, Vec3(sprite.Size() / unitsPerMetre, 1));
}

Bounds SpriteRenderer::WorldBounds() const { return UnitQuad().GetBounds().Transformed(Frame()); }

const Mesh* SpriteRenderer::Geometry(const Camera&, Mat4& frame) {
    if (!sprite) return nullptr;
    // Taken as its own, or the picture set below would show on others sharing the material.
    Material& material = OwnMaterial();
    material.color = color;
    material.texture = sprite.texture;
    material.textureOffset = sprite.uv.min;
    material.textureScale = sprite.uv.Size();
    frame = Frame();
    return &UnitQuad();
}

// Being in the object's frame, the offset turns and scales with it.
Mat4 Projector::Frame() const { return Owner().LocalToWorld() * Compose(kForward * distance, {}, Vec3(size, 1)); }

Bounds Projector::WorldBounds() const { return UnitQuad().GetBounds().Transformed(Frame()); }

const Mesh* Projector::Geometry(const Camera&, Mat4& frame) {
    frame = Frame();
    return materials.empty() ? nullptr : &UnitQuad();
}

}  // namespace tarnhill
