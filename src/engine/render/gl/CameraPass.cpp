#include "engine/render/gl/CameraPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlDriver.h"
#include "engine/render/gl/Sky.h"

namespace tarnhill {
namespace {

int SortingRank(const Renderer& renderer) {
    constexpr int kOrdersPerLayer = 1 << 17;
    const int layer = renderer.sortingLayerName == "Background" ? -1 : renderer.sortingLayerName == "Foreground";
    return layer * kOrdersPerLayer + renderer.sortingOrder;
}

bool IsGround(const Surface& s) { return s.isFlat || s.material->decalLayer != 0; }

/// On a graphics card whatever covers most comes first, so that hidden pixels fail the depth test before they are
/// shaded: near before far, and the ground last, from its top layer down. A multisampling software rasteriser shades
/// hidden pixels all the same, but it transforms triangles on this thread and fills pixels on its own, so there the
/// ground comes first: it has the fewest triangles for the most pixels, and it keeps those threads busy while this one
/// transforms the rest. Drawn last, it left them idle for much of the frame and then kept the frame waiting for them.
/// Within a band of distance, like goes with like. Into a multisampled picture a software rasteriser gains nothing
/// from the distance, and each change of program costs it a copy of its pixel state of about 33 kB, on this thread
/// and in the memory of the frame in flight: there like goes with like over the whole picture.
auto OpaqueOrder(const Surface& s, bool groundFirst, bool byDistance) {
    const int band = byDistance ? static_cast<int>(std::sqrt(s.distance) / 2) : 0;
    return std::tuple(!s.material->depthTest, IsGround(s) != groundFirst, -s.material->decalLayer, band, s.variant);
}

auto BlendedOrder(const Surface& s) {
    return std::tuple(s.sortingRank, s.material->decalLayer == 0, s.material->decalLayer, -s.distance);
}

}  // namespace

void CameraPass::Surfaces::Sort() {
    const bool software = GlDriver::IsSoftware();
    const bool byDistance = !software || !RenderSettings::Get().SmoothsEdges();
    std::ranges::stable_sort(opaque, {}, [&](const Surface& s) { return OpaqueOrder(s, software, byDistance); });
    std::ranges::stable_sort(blended, {}, BlendedOrder);
}

CameraPass::CameraPass(const View& seen, const ShadowMap* shadows) : view(seen), painter(seen, shadows) {
    if (view.camera.occlusionCulling && !view.camera.orthographic) skyline.emplace(view.eye);
    frames.reserve(2 * view.inRange.size());
    for (const auto& [renderer, bounds] : view.inRange) Collect(*renderer, bounds);
    AddWaiting();
    direct.Sort();
    mirrored.Sort();
}

bool CameraPass::IsVisible(const Bounds& bounds) const {
    return view.frustum.Intersects(bounds) && !(skyline && skyline->Hides(bounds));
}

void CameraPass::Collect(Renderer& renderer, const Bounds& bounds) {
    const bool reflects = view.camera.reflectedLayers & MaskOf(renderer.Owner().layer);
    if (!reflects && !IsVisible(bounds)) return;
    Mat4 frame;
    const Mesh* mesh = renderer.Geometry(view.camera, frame);
    if (!mesh) return;
    const Shown shown{&renderer, mesh, frame, reflects};
    // Whatever follows a mesh still to be built waits with it, so that surfaces keep the order of their renderers.
    if (!waiting.empty() || mesh->WaitsToBeBuilt()) return waiting.push_back(shown);
    Add(shown);
}

/// A level's first frame has hundreds of meshes to build and arrange, and pictures to paint: they are made together
/// on other threads while this one uploads them in turn.
void CameraPass::AddWaiting() {
    if (waiting.empty()) return;
    std::vector<FirstSight> wanted;
    for (const Shown& shown : waiting) {
        if (shown.mesh->WaitsToBeBuilt()) wanted.push_back({shown.mesh, shown.renderer, true});
    }
    PrepareAhead(wanted);
    for (const Shown& shown : waiting) Add(shown);
    waiting.clear();
}

void CameraPass::Add(const Shown& shown) {
    Add(direct, *shown.renderer, *shown.mesh, shown.frame);
    if (shown.reflects) {
        Add(mirrored, *shown.renderer, *shown.mesh,
            Compose(kUp * (2 * view.camera.reflectionHeight), {}, {1, -1, 1}) * shown.frame);
    }
}

void CameraPass::Add(Surfaces& list, const Renderer& renderer, const Mesh& mesh, const Mat4& frame) {
    const GpuMesh& gpu = GpuOf(mesh, renderer);
    const Mat4& keptFrame = frames.emplace_back(frame);
    const bool receivesShadows = renderer.receiveShadows && &list == &direct;
    // Only turning about the vertical keeps a wall a wall.
    const bool isUpright = Distance(Vec3(frame[1]), kUp) < 1e-3f && std::abs(Length(Vec3(frame[0])) - 1) < 1e-3f &&
                           std::abs(Length(Vec3(frame[2])) - 1) < 1e-3f;
    // Pieces whose faces the graphics card would cull one by one go whole, before their corners are transformed.
    const bool keepsAngles = KeepsAngles(frame);
    const bool cullsBacks = !view.camera.orthographic && keepsAngles;
    const Vec3 sunTravel = Normalized(view.lighting.sunDirection);
    for (const GpuMesh::Piece& piece : gpu.Pieces()) {
        const Material& material = MaterialOf(renderer, piece.slot);
        if (material.nightOnly && view.lighting.night <= 0) continue;
        if (material.IsBlended() && material.color.a <= 0) continue;
        const bool showsBacks = material.doubleSided || material.billboard;
        if (cullsBacks && !showsBacks && piece.FacesAwayFrom(view.eye, frame)) continue;
        const Bounds bounds = piece.bounds.Transformed(frame);
        const float nearest = view.DistanceTo(bounds);
        if (nearest >= view.Limit(renderer) || !IsVisible(bounds)) continue;
        // Faces turned from the sun get none of its light, so a shadow would change nothing on them; the look-up in
        // the shadow map is among the dearest work of a pixel.
        const bool mayBeShaded = receivesShadows && !(keepsAngles && piece.FacesAwayFromLight(sunTravel, frame));
        const unsigned variant = painter.VariantFor(material, bounds, mayBeShaded, piece.holdsWeather || !isUpright);
        Surface surface{&gpu, &material, &keptFrame, piece.firstIndex, piece.indexCount, variant, nearest};
        surface.isFlat = bounds.Size().y < 1 && bounds.Size().x * bounds.Size().z > 25;
        if (material.IsBlended()) {
            surface.distance = Distance(view.eye, bounds.Center());
            surface.sortingRank = SortingRank(renderer);
        }
        (material.IsBlended() ? list.blended : list.opaque).push_back(surface);
    }
}

void CameraPass::Clear(int width, int height) const {
    const Camera& camera = view.camera;
    const glm::ivec2 low(camera.viewport.min * Vec2(width, height) + 0.5f);
    const glm::ivec2 size = glm::ivec2(camera.viewport.max * Vec2(width, height) + 0.5f) - low;
    glViewport(low.x, low.y, size.x, size.y);
    glScissor(low.x, low.y, size.x, size.y);
    if (size != glm::ivec2(width, height)) glEnable(GL_SCISSOR_TEST);
    const Color color = camera.backgroundColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
}

void CameraPass::DrawDebugLines() {
    if (!DebugDraw::IsEnabled() || &view.camera != Camera::Main()) return;
    const MeshData lines = DebugDraw::ToMesh(view.eye);
    if (lines.slots.empty()) return;
    GpuMesh mesh;
    mesh.Upload(lines, true);
    const Material material{.blend = Blend::Alpha, .lit = false, .doubleSided = true, .fog = false};
    const Mat4 frame{1};
    const Surface surface{
        &mesh, &material, &frame, 0, lines.TriangleCount() * 3, painter.VariantFor(material, {}, false, false)};
    painter.Draw({&surface, 1});
}

void CameraPass::Draw(int width, int height) {
    Clear(width, height);
    if (GlDriver::IsSoftware()) {
        // The ground comes first (see `OpaqueOrder`), and goes to the rasteriser's threads at once.
        const std::span<const Surface> opaque = direct.opaque;
        const auto pastGround = std::ranges::find_if(opaque, [](const Surface& s) { return !IsGround(s); });
        painter.Draw({opaque.begin(), pastGround});
        glFlush();
        painter.Draw({pastGround, opaque.end()});
    } else {
        painter.Draw(direct.opaque);
    }
    painter.Draw(mirrored.opaque);
    // The sky in a reflection lies below the horizon.
    const bool reflects = !mirrored.opaque.empty() || !mirrored.blended.empty();
    if (view.camera.clear == Camera::Clear::Sky) Sky::Draw(view, skyline && !reflects ? &*skyline : nullptr);
    painter.Draw(mirrored.blended);
    painter.Draw(direct.blended);
    DrawDebugLines();
}

}  // namespace tarnhill
