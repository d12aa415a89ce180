#pragma once

#include <memory>

namespace tarnhill {

/// Draws every canvas over the finished 3D picture. It needs the OpenGL context for as long as it lives.
class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();

    /// Lays out every canvas for `Draw`.
    void Prepare();
    /// What `Prepare` laid out, into the bound framebuffer, which has the screen's size.
    void Draw();
    /// The rows of pixels that the glyph atlas holds, 2 kB each.
    int GlyphRows() const;
    /// The draws that `Prepare` laid out, one for each run of what shares a picture and a clip.
    int Batches() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace tarnhill
