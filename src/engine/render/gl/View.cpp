#include "engine/render/gl/View.h"

#include <glm/common.hpp>

#include "engine/core/Prefetch.h"

namespace tarnhill {

View::View(const Camera& viewer)
    : camera(viewer),
      lighting(RenderSettings::CurrentLighting()),
      eye(viewer.Owner().Position()),
      right(viewer.Owner().Right()),
      up(viewer.Owner().Up()),
      forward(viewer.Owner().Forward()),
      reach(lighting.fog ? std::min(viewer.farClip, lighting.fogEnd) : viewer.farClip),
      viewProjection(viewer.ProjectionMatrix() * viewer.ViewMatrix()),
      frustum(Frustum::FromMatrix(viewProjection)) {
    frustum.planes.back() = Vec4(-forward, Dot(forward, eye) + reach);
    // The renderers, their objects and meshes lie all over the heap, and most are only looked at to be left out: the
    // loop would spend most of its time waiting for memory. A renderer is fetched two steps ahead of its object and
    // mesh, which are fetched a step ahead of their use.
    const std::vector<Renderer*>& all = Renderer::All();
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Most renderers are mesh renderers.
        if (i + 2 * kAhead < all.size()) Prefetch(all[i + 2 * kAhead], sizeof(MeshRenderer));
        if (i + kAhead < all.size()) all[i + kAhead]->PrefetchBounds();
        Renderer* renderer = all[i];
        const Bounds bounds = renderer->WorldBounds();
        if (Includes(*renderer, bounds)) inRange.push_back({renderer, bounds});
    }
}

float View::DistanceTo(const Bounds& box) const { return Distance(eye, glm::clamp(eye, box.min, box.max)); }

float View::Limit(const Renderer& renderer) const {
    const float layerLimit = camera.layerCullDistances[renderer.Owner().layer] * camera.cullDistanceMultiplier;
    return layerLimit > 0 ? layerLimit : kInfinity;
}

bool View::Includes(const Renderer& renderer, const Bounds& box) const {
    if (box.IsEmpty() || !(camera.cullingMask & MaskOf(renderer.Owner().layer))) return false;
    const float distance = DistanceTo(box);
    return distance >= renderer.minDistance && distance < std::min(renderer.maxDistance, Limit(renderer));
}

bool KeepsAngles(const Mat4& frame) {
    constexpr float kTolerance = 1e-3f;
    const float scale = Length(Vec3(frame[0]));
    if (scale < 1e-6f) return false;
    // Tested as a frame that only turns and moves, once the scale is taken out.
    const Vec3 x = Vec3(frame[0]) / scale, y = Vec3(frame[1]) / scale, z = Vec3(frame[2]) / scale;
    const auto isUnit = [&](Vec3 axis) { return std::abs(Length(axis) - 1) < kTolerance; };
    return isUnit(y) && isUnit(z) && std::abs(Dot(x, y)) < kTolerance && std::abs(Dot(y, z)) < kTolerance &&
           std::abs(Dot(z, x)) < kTolerance && Dot(Cross(x, y), z) > 0;
}

const Material& MaterialOf(const Renderer& renderer, int slot) {
    static const Material plain;
    return slot < std::ssize(renderer.materials) && renderer.materials[slot] ? *renderer.materials[slot] : plain;
}

namespace {

bool MayGoInAnyOrder(const Renderer& renderer, int slot) {
    const Material& material = MaterialOf(renderer, slot);
    return !material.IsBlended() && material.decalLayer == 0 && material.depthTest;
}

}  // namespace

void PrepareAhead(const std::vector<FirstSight>& wanted) {
    // Starting threads for a single mesh, as a drive brings one into sight, costs about as much as building it here.
    if (wanted.size() < 2) return;
    std::vector<std::pair<const Mesh*, Mesh::SlotFreedoms>> meshes;
    std::vector<const Texture*> pictures;
    for (const FirstSight& sight : wanted) {
        Mesh::SlotFreedoms freedoms;
        for (int slot = 0; slot <= std::ssize(sight.renderer->materials); ++slot)
            freedoms.push_back(MayGoInAnyOrder(*sight.renderer, slot));
        meshes.emplace_back(sight.mesh, std::move(freedoms));
        if (!sight.isSeen) continue;
        for (const MaterialPtr& material : sight.renderer->materials) {
            if (material && material->texture && material->texture->WaitsToBePainted())
                pictures.push_back(material->texture.get());
        }
    }
    Mesh::BuildAhead(meshes);
    Texture::PaintAhead(pictures);
}

void FinishAhead() {
    Mesh::FinishBuildingAhead();
    Texture::FinishPaintingAhead();
}

const GpuMesh& GpuOf(const Mesh& mesh, const Renderer& renderer) {
    return mesh.Gpu([&renderer](int slot) { return MayGoInAnyOrder(renderer, slot); });
}

}  // namespace tarnhill
