#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl31.h>

#include <string>

#include "engine/render/gl/GlDriver.h"
#include "engine/render/gl/GlProgram.h"

namespace tarnhill {
namespace {

/// Gives the bound framebuffer a new renderbuffer.
GLuint Attach(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

/// Gives the bound framebuffer a multisampled texture for its colour, or nothing where that isn't worth it.
GLuint AttachSampledTexture(int width, int height, int samples) {
    // A software renderer resolves samples with a blit that it compiles anew in every process, nearly a tenth of a
    // second in the first frame of the first level; the program that resolves a texture instead comes from the
    // shader cache. A graphics card resolves best by itself.
    if (samples == 0 || !GlDriver::IsSoftware()) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    const bool stored = GlDriver::StoreMultisampledTexture(samples, width, height);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    if (!stored) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
    return texture;
}

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

}  // namespace

Framebuffer::Framebuffer(int pixelsAcross, int pixelsDown, int sampleCount)
    : width(pixelsAcross), height(pixelsDown), samples(sampleCount), framebuffer(BindNewFramebuffer()) {
    sampledColor = AttachSampledTexture(width, height, samples);
    if (!sampledColor) color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, width, height, samples);
}

Framebuffer::~Framebuffer() {
    const GLuint framebuffers[] = {framebuffer, resolvedFramebuffer};
    const GLuint buffers[] = {color, depth, resolvedColor};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, buffers);
    glDeleteTextures(1, &sampledColor);
}

bool Framebuffer::Matches(int pixelsAcross, int pixelsDown, int sampleCount) const {
    return width == pixelsAcross && height == pixelsDown && samples == sampleCount;
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

void Framebuffer::Resolve(unsigned target) const {
    GlProgram& program = GlProgram::Get("resolve", "SAMPLES=" + std::to_string(samples));
    program.Use();
    program.Set("picture", 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) glDisable(capability);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, sampledColor);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glEnable(GL_DEPTH_TEST);
}

void Framebuffer::CopyTo(unsigned target, int targetWidth, int targetHeight) const {
    if (sampledColor && targetWidth == width && targetHeight == height) return Resolve(target);
    const bool stretched = targetWidth != width || targetHeight != height;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, width, height, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
}

void Framebuffer::CopyToScreen(int screenWidth, int screenHeight) {
    // Samples can be resolved straight onto the screen only if it has the same size and format.
    if (width == screenWidth && height == screenHeight && !resolvedFramebuffer) {
        Bind();
        CopyTo(0, width, height);
        if (glGetError() == GL_NO_ERROR) return;
    }
    if (samples > 0 && !resolvedFramebuffer) {
        resolvedFramebuffer = BindNewFramebuffer();
        resolvedColor = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, 0);
    }
    Bind();
    if (samples > 0) {
        CopyTo(resolvedFramebuffer, width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFramebuffer);
    }
    CopyTo(0, screenWidth, screenHeight);
}

void Framebuffer::CopyToTexture(unsigned texture) const {
    const GLuint target = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bind();
    CopyTo(target, width, height);
    glDeleteFramebuffers(1, &target);
}

}  // namespace tarnhill
