#pragma once

namespace tarnhill {

/// An off-screen picture with depth, possibly multisampled, that cameras draw into.
class Framebuffer {
public:
    Framebuffer(int pixelsAcross, int pixelsDown, int sampleCount);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    bool Matches(int pixelsAcross, int pixelsDown, int sampleCount) const;
    void Bind() const;
    /// Stretches the picture over the screen.
    void CopyToScreen(int screenWidth, int screenHeight);
    /// The texture must have this size.
    void CopyToTexture(unsigned texture) const;

private:
    void CopyTo(unsigned target, int targetWidth, int targetHeight) const;
    /// Averages the samples of `sampledColor` into `target`, which has this picture's size.
    void Resolve(unsigned target) const;

    int width;
    int height;
    int samples;
    unsigned framebuffer = 0;
    unsigned color = 0;         ///< A renderbuffer, or none where the colour is in `sampledColor`.
    unsigned sampledColor = 0;  ///< A multisampled texture, where the samples are resolved by a program.
    unsigned depth = 0;
    unsigned resolvedFramebuffer = 0;  ///< Holds one sample for each pixel, because only that can be stretched.
    unsigned resolvedColor = 0;
};

}  // namespace tarnhill
