#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <memory>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/FrameStatistics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlDriver.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/Sky.h"

namespace tarnhill::Graphics {
namespace {

constexpr int kSmoothSamples = 4;
/// About a second: a camera that pauses for a moment keeps its picture, one whose scene has gone lets it go.
constexpr unsigned kFramesKeptUndrawn = 30;
/// About 2 MB, twice what the busiest lessons draw in a frame. A budget of 160,000 vertices built each cell about
/// half as often, but held 4 MB more through a drive.
constexpr std::size_t kStreamedVertexBudget = 64'000;

/// A picture that cameras draw into, and when they last did.
struct KeptFramebuffer {
    std::unique_ptr<Framebuffer> framebuffer;
    unsigned lastDrawn = 0;  ///< Counted in calls of `DrawCameras`.
};

/// What is kept from frame to frame.
struct Resources {
    std::unique_ptr<ShadowMap> shadowMap;
    std::vector<KeptFramebuffer> framebuffers;
    unsigned frame = 0;              ///< Counts calls of `DrawCameras`.
    Framebuffer* picture = nullptr;  ///< What the screen's cameras drew, until it is shown.
};

Resources& Kept() {
    // Never destroyed: the context may be gone by the time that statics are.
    static auto& resources = *new Resources;
    return resources;
}

Framebuffer& FramebufferOfSize(int width, int height) {
    const int samples = RenderSettings::Get().SmoothsEdges() ? kSmoothSamples : 0;
    Resources& kept = Kept();
    for (KeptFramebuffer& entry : kept.framebuffers) {
        if (!entry.framebuffer->Matches(width, height, samples)) continue;
        entry.lastDrawn = kept.frame;
        return *entry.framebuffer;
    }
    kept.framebuffers.push_back({std::make_unique<Framebuffer>(width, height, samples), kept.frame});
    return *kept.framebuffers.back().framebuffer;
}

/// Lets go of the pictures that no camera has drawn into for a while. A multisampled picture with its depth takes 32
/// bytes for each pixel, about 29 MB for a screen of 1280 by 720; kept for a scene that has gone, such as a portrait
/// in the garage or the menus' picture at another resolution, it would stay for the rest of the process beside the
/// level's own.
void ReleaseUndrawnFramebuffers() {
    Resources& kept = Kept();
    std::erase_if(kept.framebuffers,
                  [&](const KeptFramebuffer& entry) { return kept.frame - entry.lastDrawn > kFramesKeptUndrawn; });
}

const ShadowMap* DrawShadows(const View& view) {
    if (!view.camera.shadows || view.lighting.shadowStrength <= 0 ||
        RenderSettings::Get().qualityLevel < RenderSettings::kShadowQuality)
        return nullptr;
    auto& map = Kept().shadowMap;
    if (!map) map = std::make_unique<ShadowMap>();
    map->Update(view);
    return map.get();
}

/// Draws cameras that share a target, in their order, and gives the picture.
Framebuffer& DrawStack(const std::vector<Camera*>& stack, int width, int height) {
    Framebuffer& framebuffer = FramebufferOfSize(width, height);
    const Camera& first = *stack.front();
    if (first.clear == Camera::Clear::DepthOnly || first.viewport.Size() != Vec2{1}) {
        framebuffer.Bind();
        glClearColor(0, 0, 0, first.targetTexture ? 0 : 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : stack) {
        const View view(*camera);
        if (camera->clear == Camera::Clear::Sky) Sky::PaintAhead();
        const ShadowMap* shadows = DrawShadows(view);
        // A software renderer's threads fill in the shadows while this one finds and orders what the camera sees.
        if (GlDriver::IsSoftware()) glFlush();
        CameraPass pass(view, shadows);
        framebuffer.Bind();
        pass.Draw(width, height);
    }
    return framebuffer;
}

/// Takes the cameras that draw into `target` out of `cameras`.
std::vector<Camera*> TakeStack(std::vector<Camera*>& cameras, const Texture* target) {
    const auto taken = std::stable_partition(cameras.begin(), cameras.end(),
                                             [&](Camera* c) { return c->targetTexture.get() != target; });
    std::vector<Camera*> stack(taken, cameras.end());
    cameras.erase(taken, cameras.end());
    return stack;
}

Framebuffer* DrawScreen(const std::vector<Camera*>& stack) {
    if (stack.empty()) return nullptr;
    const int wanted = RenderSettings::Get().resolutionWidth;
    const int width = wanted > 0 ? std::min(wanted, Screen::Width()) : Screen::Width();
    const int height = std::max(1, RoundToInt(width / Screen::Aspect()));
    return &DrawStack(stack, width, height);
}

}  // namespace

void DrawCameras() {
    Kept().picture = nullptr;
    ++Kept().frame;
    ReleaseUndrawnFramebuffers();
    frameStatistics = Statistics{};
    Texture::ReleaseUnusedFiles();
    Mesh::TrimStreamed(kStreamedVertexBudget);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);

    std::vector<Camera*> cameras = Camera::All();
    const std::vector<Camera*> onScreen = TakeStack(cameras, nullptr);
    while (!cameras.empty()) {
        const Texture& target = *cameras.front()->targetTexture;
        DrawStack(TakeStack(cameras, &target), target.Width(), target.Height()).CopyToTexture(target.GlName());
    }
    Kept().picture = DrawScreen(onScreen);
    FinishAhead();
    // Hands the rest of the picture to a software renderer's threads, to fill in while the interface is laid out.
    glFlush();
}

void ShowPicture() {
    if (Framebuffer* picture = std::exchange(Kept().picture, nullptr)) {
        picture->CopyToScreen(Screen::Width(), Screen::Height());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
}

void EndFrame() { GlProgram::ReleaseCompiler(); }

Bitmap ReadScreen() {
    Bitmap picture(Screen::Width(), Screen::Height());
    for (int row = 0; row < picture.height; ++row) {
        glReadPixels(0, picture.height - 1 - row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.rgba[std::size_t(row) * picture.width * 4]);
    }
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

void Finish() { glFinish(); }

const Statistics& LastFrame() { return *frameStatistics; }

}  // namespace tarnhill::Graphics
