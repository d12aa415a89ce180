/*
 * Asks the OpenGL driver what it can do. The answers stay in function statics, so the first call
 * of each function needs a current context and later ones repeat no query.
 */
#include "engine/render/gl/GlDriver.h"

#include <GLES3/gl31.h>
#include <SDL_video.h>

#include <cstring>

namespace tarnhill::GlDriver {

bool IsSoftware() {
    static const bool isSoftware = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    return isSoftware;
}

void* Function31(const char* name) {
    static const bool has31 = [] {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        // 3.2 passes by its minor number, 4.0 by its major one although its minor is 0.
        return major > 3 || (major == 3 && minor >= 1);
    }();
    return has31 ? SDL_GL_GetProcAddress(name) : nullptr;
}

bool StoreMultisampledTexture(int samples, int width, int height) {
    static const auto store =
        reinterpret_cast<PFNGLTEXSTORAGE2DMULTISAMPLEPROC>(Function31("glTexStorage2DMultisample"));
    if (!store) return false;
    store(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    return true;
}

}  // namespace tarnhill::GlDriver
