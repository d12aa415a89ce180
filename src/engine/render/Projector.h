#pragma once

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace tarnhill {

/// Lays its material on the level ground below its object, as a square: a blob of shade or a pool of light.
class Projector : public Renderer {
public:
    Projector(float side, float groundBelow)
        : square(MeshBuilder().Panel({0, -groundBelow, 0}, Vec2{side}, kUp).Build()) {
        castShadows = false;
    }

    Bounds WorldBounds() const override { return square->GetBounds().Transformed(Frame()); }
    const Mesh* Geometry(const Camera& /*camera*/, Mat4& frame) override {
        frame = Frame();
        return square.get();
    }

private:
    Mat4 Frame() const { return Compose(Owner().Position()); }

    MeshPtr square;
};

}  // namespace tarnhill
