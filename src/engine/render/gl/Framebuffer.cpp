#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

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

GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

}  // namespace

Framebuffer::Framebuffer(int pixelsAcross, int pixelsDown, int sampleCount)
    : width(pixelsAcross), height(pixelsDown), samples(sampleCount), framebuffer(BindNewFramebuffer()) {
    color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, width, height, samples);
}

Framebuffer::~Framebuffer() {
    const GLuint framebuffers[] = {framebuffer, resolvedFramebuffer};
    const GLuint buffers[] = {color, depth, resolvedColor};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(3, buffers);
}

bool Framebuffer::Matches(int pixelsAcross, int pixelsDown, int sampleCount) const {
    return width == pixelsAcross && height == pixelsDown && samples == sampleCount;
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

void Framebuffer::CopyTo(unsigned target, int targetWidth, int targetHeight) const {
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
