/*
 * Keeps the lists of enabled renderers and occluders, and supplies the mesh and flare renderers. A
 * renderer joins on enabling and remembers its place, so leaving needs no search. World bounds are
 * worked out when asked for and kept until the transform or the mesh's box changes. A flare tints
 * its own material and then takes the ordinary mesh path.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerLaunch.h"
#include "engine/core/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"

namespace tarnhill {
namespace {

PerLaunch<std::vector<Renderer*>> renderers;
PerLaunch<std::vector<Occluders*>> occluders;

}  // namespace

Material& Renderer::OwnMaterial(int slot) {
    MaterialPtr& material = materials.at(slot);
    // An empty slot counts 0 users and gets a new lit material; a count of 1 means that this slot
    // is the sole holder, so nothing is copied.
    if (material.use_count() != 1) material = material ? material->Clone() : Material::Lit();
    return *material;
}

const std::vector<Renderer*>& Renderer::All() { return *renderers; }

void Renderer::PrefetchBounds() const { Prefetch(Owner()); }

void Renderer::OnEnable() {
    listIndex = renderers->size();
    renderers->push_back(this);
}

void Renderer::OnDisable() {
    // After a first removal the index is past the end or names another renderer, which a repeated
    // call would otherwise drop.
    if (listIndex >= renderers->size() || (*renderers)[listIndex] != this) return;
    // The last entry fills the gap, so it must learn its new index before the pop.
    renderers->back()->listIndex = listIndex;
    (*renderers)[listIndex] = renderers->back();
    renderers->pop_back();
}

MeshRenderer::MeshRenderer(MeshPtr geometry, MaterialPtr material) : mesh(std::move(geometry)) {
    materials.push_back(std::move(material));
}

MeshRenderer::MeshRenderer(MeshPtr geometry, std::vector<MaterialPtr> slotMaterials) : mesh(std::move(geometry)) {
    materials = std::move(slotMaterials);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const Bounds& local = mesh->GetBounds();
    // A mesh's box can change while the object stands still, so the transform version alone
    // wouldn't do.
    if (cachedTransform != Owner().TransformVersion() || local.min != cachedLocal.min || local.max != cachedLocal.max) {
        cachedTransform = Owner().TransformVersion();
        cachedLocal = local;
        cachedWorld = local.IsEmpty() ? local : local.Transformed(Owner().LocalToWorld());
    }
    return cachedWorld;
}

void MeshRenderer::PrefetchBounds() const {
    Renderer::PrefetchBounds();
    if (mesh) Prefetch(*mesh);
}

const Mesh* MeshRenderer::Geometry(const Camera&, Mat4& frame) {
    frame = Owner().LocalToWorld();
    return mesh.get();
}

LensFlare::LensFlare(Color glowColor, float radius)
    : MeshRenderer(MeshBuilder().Halo({}, radius).Build(), Material::Halo(glowColor)), color(glowColor) {}

void LensFlare::OnEnable() {
    Renderer::OnEnable();
    brightness = 0;
}

void LensFlare::OnLateFrame() {
    // Real time, so a flare comes up even while game time stands still; at 3 a second it takes a
    // third of a second.
    brightness = MoveTowards(brightness, 1, RenderSettings::Get().flareFadeSpeed * Time::RealDelta());
}

const Mesh* LensFlare::Geometry(const Camera& camera, Mat4& frame) {
    const Vec3 toCamera = Normalized(camera.Owner().Position() - Owner().Position());
    // Full within 60 degrees of forward, where the dot product is 0.5 or more, then falling to
    // nothing at 90.
    const float facing = directional ? Clamp01(Dot(toCamera, Owner().Forward()) * 2) : 1;
    OwnMaterial().color = color.WithAlpha(color.a * brightness * facing);
    return MeshRenderer::Geometry(camera, frame);
}

const std::vector<Occluders*>& Occluders::All() { return *occluders; }
void Occluders::OnEnable() { occluders->push_back(this); }
void Occluders::OnDisable() { std::erase(*occluders, this); }

}  // namespace tarnhill
