#include "engine/render/gl/ShadowMap.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <span>
#include <string_view>

#include "engine/render/gl/GlProgram.h"

namespace tarnhill {
namespace {

constexpr int kSide = 1536;
constexpr float kHalfDepth = 90;  ///< Metres along the light on either side of the centre.
constexpr float kSlack = 0.15f;   ///< How far the map may lag behind the camera, as a share of its radius.

bool CastsShadow(const Material& material) {
    return material.lit && material.blend == Blend::Opaque && material.decalLayer == 0;
}

/// Something out of sight still counts when its shadow may fall into view.
bool MayShadeView(const View& view, Bounds caster) {
    const Vec3 sun = view.lighting.sunDirection;
    const Vec3 toShadow = sun * (caster.Size().y / std::max(-sun.y, 0.2f));
    caster.Include(Bounds{caster.min + toShadow, caster.max + toShadow});
    return view.frustum.Intersects(caster);
}

template <class T>
void Mix(std::size_t& hash, const T& value) {
    const auto bytes = std::as_bytes(std::span(&value, 1));
    hash = hash * 31 + std::hash<std::string_view>{}({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

ShadowMap::ShadowMap() : map(CreateLayer(kSide)) {}

ShadowMap::~ShadowMap() {
    DeleteLayer(map);
    DeleteLayer(saved);
}

ShadowMap::Layer ShadowMap::CreateLayer(int height) {
    Layer layer;
    layer.height = height;
    glGenTextures(1, &layer.texture);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &layer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
    return layer;
}

void ShadowMap::DeleteLayer(const Layer& layer) {
    glDeleteFramebuffers(1, &layer.framebuffer);
    glDeleteTextures(1, &layer.texture);
}

Mat4 ShadowMap::WorldToTexture() const { return Compose(Vec3{0.5f}, {}, Vec3{0.5f}) * worldToClip; }

float ShadowMap::TexelSize() const { return 2 * radius / kSide; }

void ShadowMap::Place(const View& view, const Bounds& allCasters) {
    float wantedRadius = RenderSettings::Get().shadowDistance * 0.7f;
    Vec3 wantedCenter = view.eye + view.forward * (wantedRadius * 0.65f);
    // A small scene, such as a showroom, gets the whole map to itself.
    const float sceneRadius = std::ceil(Length(allCasters.Extents()) / 4 + 0.5f) * 4;
    if (sceneRadius < wantedRadius) {
        wantedRadius = sceneRadius;
        wantedCenter = allCasters.Center();
    }
    if (wantedRadius != radius || Distance(wantedCenter, center) > radius * kSlack) {
        radius = wantedRadius;
        center = wantedCenter;
    }
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 sun = Normalized(view.lighting.sunDirection);
    const Quat toLight = Inverse(LookRotation(sun, std::abs(sun.y) > 0.99f ? kForward : kUp));
    const Vec3 origin = glm::floor(toLight * center / TexelSize()) * TexelSize();
    worldToClip =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -kHalfDepth, kHalfDepth) * Compose(-origin, toLight);
    area = Frustum::FromMatrix(worldToClip);
}

std::size_t ShadowMap::Fingerprint(const View& view, const std::vector<Caster>& casters) const {
    std::size_t sum = 0;
    Mix(sum, worldToClip);
    for (const Caster& caster : casters) {
        Mat4 frame;
        const Mesh* mesh = caster.renderer->Geometry(view.camera, frame);
        std::size_t hash = mesh ? mesh->Version() : 0;
        Mix(hash, mesh);
        Mix(hash, frame);
        for (const MaterialPtr& material : caster.renderer->materials) Mix(hash, !material || CastsShadow(*material));
        sum += hash;  // The order of the renderers doesn't matter.
    }
    return sum;
}

void ShadowMap::Draw(const View& view, const std::vector<Caster>& casters) const {
    GlProgram& program = GlProgram::Get("shadow");
    program.Use();
    struct Shape {
        const Renderer* renderer;
        const Mesh* mesh;
        Mat4 frame;
    };
    std::vector<Shape> shapes;
    shapes.reserve(casters.size());
    std::vector<FirstSight> firstSeen;
    for (const Caster& caster : casters) {
        Mat4 frame;
        const Mesh* mesh = caster.renderer->Geometry(view.camera, frame);
        if (!mesh) continue;
        const Mesh* shape = caster.renderer->shadowMesh ? caster.renderer->shadowMesh.get() : mesh;
        // The picture is drawn after the shadows, so what both show is built here.
        if (shape->WaitsToBeBuilt())
            firstSeen.push_back({shape, caster.renderer, shape == mesh && view.frustum.Intersects(caster.bounds)});
        shapes.push_back({caster.renderer, shape, frame});
    }
    PrepareAhead(firstSeen);
    const Vec3 sunTravel = Normalized(view.lighting.sunDirection);
    for (const auto& [renderer, shape, frame] : shapes) {
        const GpuMesh& gpu = GpuOf(*shape, *renderer);
        // The faces that turn from the sun are culled anyway, but only after their corners are transformed.
        const bool keepsAngles = KeepsAngles(frame);
        glFrontFace(glm::determinant(frame) > 0 ? GL_CW : GL_CCW);
        program.Set("modelToClip", worldToClip * frame);
        // Pieces that follow one another in the index buffer go in one call.
        int runStart = 0, runEnd = 0;
        bool runIsDoubleSided = false;
        const auto drawRun = [&] {
            if (runEnd == runStart) return;
            runIsDoubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
            gpu.Draw(runStart, runEnd - runStart);
        };
        for (const GpuMesh::Piece& piece : gpu.Pieces()) {
            const Material& material = MaterialOf(*renderer, piece.slot);
            if (!CastsShadow(material) ||
                (keepsAngles && !material.doubleSided && piece.FacesAlong(sunTravel, frame)) ||
                !Covers(piece.bounds.Transformed(frame)))
                continue;
            if (piece.firstIndex != runEnd || material.doubleSided != runIsDoubleSided) {
                drawRun();
                runStart = piece.firstIndex;
                runIsDoubleSided = material.doubleSided;
            }
            runEnd = piece.firstIndex + piece.indexCount;
        }
        drawRun();
    }
}

void ShadowMap::RestoreStill() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, saved.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.framebuffer);
    for (const auto& [low, high, at] : patches) {
        const glm::ivec2 end = at + high - low;
        glBlitFramebuffer(at.x, at.y, end.x, end.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMap::SaveStill(const std::vector<Caster>& moving) {
    constexpr float kMargin = 8;  // Texels.
    patches.clear();
    // Shelf by shelf, each as high as its highest patch.
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    for (const Caster& caster : moving) {
        const Bounds patch = caster.bounds.Transformed(WorldToTexture());
        const glm::ivec2 low(glm::clamp(Vec2(patch.min) * float{kSide} - kMargin, 0.f, float{kSide}));
        const glm::ivec2 high(glm::clamp(Vec2(patch.max) * float{kSide} + kMargin, 0.f, float{kSide}));
        const glm::ivec2 size = high - low;
        if (size.x <= 0 || size.y <= 0) continue;
        if (cursor.x + size.x > kSide) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
        patches.push_back({low, high, cursor});
        cursor.x += size.x;
        shelfHeight = std::max(shelfHeight, size.y);
    }
    // Rounded up, so that the layer isn't made again for every few texels that the moving things spread by; made
    // smaller once they need much less, as after a showroom whose car covered most of its small map.
    constexpr int kRows = 128;
    const int needed = (cursor.y + shelfHeight + kRows - 1) / kRows * kRows;
    if (needed > saved.height || (needed > 0 && needed * 4 < saved.height)) {
        DeleteLayer(saved);
        saved = CreateLayer(needed);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, map.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, saved.framebuffer);
    for (const auto& [low, high, at] : patches) {
        const glm::ivec2 end = at + high - low;
        glBlitFramebuffer(low.x, low.y, high.x, high.y, at.x, at.y, end.x, end.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

void ShadowMap::Update(const View& view) {
    std::vector<Caster> fixed, moving;
    Bounds all;
    for (const auto& [renderer, bounds] : view.inRange) {
        if (!renderer->castShadows) continue;
        (renderer->isStatic ? fixed : moving).push_back({renderer, bounds});
        all.Include(bounds);
    }
    Place(view, all);
    std::erase_if(fixed, [&](const Caster& caster) { return !Covers(caster.bounds); });
    std::erase_if(moving,
                  [&](const Caster& caster) { return !Covers(caster.bounds) || !MayShadeView(view, caster.bounds); });

    glViewport(0, 0, kSide, kSide);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);
    if (const std::size_t fingerprint = Fingerprint(view, fixed); fingerprint != stillFingerprint) {
        stillFingerprint = fingerprint;
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glClear(GL_DEPTH_BUFFER_BIT);
        Draw(view, fixed);
    } else {
        RestoreStill();
    }
    // Box by box: moving things spread over the map, and the box around them all would cover most of it. A second
    // layer of the kept shadows alone, copied back where moving things were, would cost as much memory as the map.
    SaveStill(moving);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    Draw(view, moving);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace tarnhill
