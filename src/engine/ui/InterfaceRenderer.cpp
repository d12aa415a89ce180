#include "engine/ui/InterfaceRenderer.h"

#include <GLES3/gl3.h>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/drawing/Painter.h"

namespace tarnhill {
namespace {

constexpr float kWorldCanvasScale = 1;
/// Shadows and outlines reach this many units beyond an element's rectangle.
constexpr float kOverhang = 64;

/// Nothing for a world-space canvas that no camera sees.
std::optional<Mat4> TargetToClip(const Canvas& canvas) {
    if (!canvas.worldSpace) return Compose({-1, -1, 0}, {}, {2.f / Screen::Size(), 0});
    const Camera* camera = canvas.worldCamera ? canvas.worldCamera.Get() : Camera::Main();
    if (!camera || !(camera->cullingMask & MaskOf(canvas.Owner().layer))) return std::nullopt;
    return camera->ProjectionMatrix() * camera->ViewMatrix();
}

bool IsOutOfView(const VisibleElement& element, float canvasScale) {
    const Rect view = element.clip.value_or(Rect{{}, Screen::Size()});
    const float margin = kOverhang * canvasScale;
    return !element.frame.ScreenRect().Overlaps({view.min - margin, view.max + margin});
}

void PaintCanvas(Painter& painter, const Canvas& canvas) {
    const std::optional<Mat4> toClip = TargetToClip(canvas);
    if (!toClip) return;
    const bool inWorld = canvas.worldSpace;
    const float scale = inWorld ? kWorldCanvasScale : canvas.ScaleFactor();
    VisitElements(canvas, [&](const VisibleElement& element) {
        if (element.tint.a <= 0 || (!inWorld && IsOutOfView(element, scale))) return;
        for (Component* component : element.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (!graphic || !graphic->Enabled() || graphic->color.a <= 0) continue;
            painter.Begin(
                {element.drawnToScreen, *toClip, element.tint, inWorld ? std::nullopt : element.clip, scale, inWorld});
            graphic->Paint(painter, element.frame.rect);
        }
    });
}

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low = glm::round(clip->min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

struct InterfaceRenderer::Backend {
    /// About a second.
    static constexpr unsigned kFramesToRefill = 30;

    Painter painter;
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    unsigned framesSinceCleared = kFramesToRefill;

    Backend() {
        using Vertex = Painter::Vertex;
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(2, buffers);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
        for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
        glBindVertexArray(0);
    }
    ~Backend() {
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &vertexArray);
    }

    void Paint() {
        painter.Reset();
        for (const Canvas* canvas : Canvas::Sorted()) PaintCanvas(painter, *canvas);
    }

    /// Paints the frame again when glyphs found no room in the atlas. A full atlas mostly holds the glyphs of
    /// screens that have gone, so it is first cleared at the size that it has; it grows when the frame's own glyphs
    /// don't fit, or when it fills up again soon after it was cleared, as with text whose size changes as it moves.
    /// Grown for what menus left in it, it would keep that size for the rest of the process: 2 MB at 1280 by 720,
    /// where one screen's glyphs need a quarter of that.
    void KeepGlyphsRoom() {
        ++framesSinceCleared;
        for (bool grow : {framesSinceCleared < kFramesToRefill, true}) {
            if (!painter.glyphs.IsFull()) return;
            painter.glyphs.Clear(grow);
            framesSinceCleared = 0;
            Paint();
        }
    }

    void Submit() const {
        const auto upload = [](GLenum target, const auto& items) {
            glBufferData(target, std::span(items).size_bytes(), items.data(), GL_STREAM_DRAW);
        };
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        upload(GL_ARRAY_BUFFER, painter.vertices);
        upload(GL_ELEMENT_ARRAY_BUFFER, painter.indices);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        GlProgram::Get("interface").Use();
        for (auto batch = painter.batches.begin(); batch != painter.batches.end(); ++batch) {
            const int end =
                batch + 1 == painter.batches.end() ? static_cast<int>(painter.indices.size()) : batch[1].firstIndex;
            glBindTexture(GL_TEXTURE_2D, batch->texture);
            SetScissor(batch->clip);
            glDrawElements(GL_TRIANGLES, end - batch->firstIndex, GL_UNSIGNED_INT,
                           Offset(batch->firstIndex * sizeof(GLuint)));
        }
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }
};

InterfaceRenderer::InterfaceRenderer() : backend(std::make_unique<Backend>()) {}
InterfaceRenderer::~InterfaceRenderer() = default;

void InterfaceRenderer::Prepare() {
    glActiveTexture(GL_TEXTURE0);
    backend->Paint();
    backend->KeepGlyphsRoom();
    // Pictures shown for the first time, such as the driving controls as a drive begins, are painted on other threads
    // while the picture of the world is finished.
    Texture::PaintSoon();
}

int InterfaceRenderer::GlyphRows() const { return backend->painter.glyphs.Rows(); }

int InterfaceRenderer::Batches() const { return static_cast<int>(backend->painter.batches.size()); }

void InterfaceRenderer::Draw() {
    glActiveTexture(GL_TEXTURE0);
    Texture::UploadSoon();
    if (!backend->painter.indices.empty()) backend->Submit();
}

}  // namespace tarnhill
