#pragma once

#include <string>

#include "engine/core/Component.h"

/// Components that change how the renderer on their object is textured and sorted.

namespace tarnhill::Vantrel {

class ScrollMaterialComponent : public Component {
public:
    int MaterialIndex = 0;
    Vec2 AnimationRate{1, 0};  ///< Texture widths and heights a second.

private:
    void OnLateFrame() override;

    Vec2 offset;
};

/// A part of a texture.
struct UvRect {
    float x = 0, y = 0, width = 1, height = 1;
};

/// For a `Mesh::Quad`; `y` is the bottom edge.
class SetQuadUvs : public Component {
public:
    UvRect Uvs;

    void SetUVs(UvRect rect);

private:
    void OnCreate() override { SetUVs(Uvs); }
};

/// For a `Mesh::Cube`; `y` is the top edge.
class SetCubeUvs : public Component {
public:
    bool AllSameAsFront = false;
    UvRect UvsFront, UvsBack, UvsLeft, UvsRight, UvsTop, UvsBottom;

    void SetUVs();

private:
    void OnCreate() override;
};

class SetSortingLayer : public Component {
public:
    std::string SortingLayerName = "Foreground";
    int SortingOrder = 0;

private:
    void OnStart() override;
};

}  // namespace tarnhill::Vantrel
