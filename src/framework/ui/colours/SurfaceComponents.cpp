#include "framework/ui/colours/SurfaceComponents.h"

#include <array>

#include "engine/render/Renderer.h"

namespace tarnhill::Vantrel {

namespace {

/// The vertices of the object's mesh, which is copied first if other renderers share it.
std::vector<Vertex>& OwnVertices(const SceneObject& object) {
    MeshPtr& mesh = object.Require<MeshRenderer>().mesh;
    if (mesh.use_count() > 1) mesh = Mesh::Create(mesh->Data());
    return mesh->Edit().vertices;
}

/// The corners are the indices of the vertices at (x, y), (x + w, y), (x, y + rise) and (x + w, y + rise).
void MapFace(std::vector<Vertex>& vertices, std::array<int, 4> corners, UvRect rect, float rise) {
    vertices.at(corners[0]).uv = {rect.x, rect.y};
    vertices.at(corners[1]).uv = {rect.x + rect.width, rect.y};
    vertices.at(corners[2]).uv = {rect.x, rect.y + rise};
    vertices.at(corners[3]).uv = {rect.x + rect.width, rect.y + rise};
}

}  // namespace

void ScrollMaterialComponent::OnLateFrame() {
    offset += AnimationRate * Time::Delta();
    Renderer& renderer = Owner().Require<Renderer>();
    if (renderer.Enabled()) renderer.OwnMaterial(MaterialIndex).textureOffset = offset;
}

void SetQuadUvs::SetUVs(UvRect rect) {
    Uvs = rect;
    MapFace(OwnVertices(Owner()), {0, 2, 3, 1}, rect, rect.height);
}

void SetCubeUvs::OnCreate() {
    if (AllSameAsFront) UvsBack = UvsLeft = UvsRight = UvsTop = UvsBottom = UvsFront;
    SetUVs();
}

void SetCubeUvs::SetUVs() {
    const std::pair<UvRect, std::array<int, 4>> faces[] = {{UvsFront, {2, 3, 0, 1}},    {UvsBack, {6, 7, 10, 11}},
                                                           {UvsLeft, {19, 17, 16, 18}}, {UvsRight, {23, 21, 20, 22}},
                                                           {UvsTop, {4, 5, 8, 9}},      {UvsBottom, {15, 13, 12, 14}}};
    std::vector<Vertex>& vertices = OwnVertices(Owner());
    for (const auto& [rect, corners] : faces) MapFace(vertices, corners, rect, -rect.height);
}

void SetSortingLayer::OnStart() {
    Renderer& renderer = Owner().Require<Renderer>();
    renderer.sortingLayerName = SortingLayerName;
    renderer.sortingOrder = SortingOrder;
}

}  // namespace tarnhill::Vantrel
