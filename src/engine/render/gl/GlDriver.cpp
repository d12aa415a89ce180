#include "engine/render/gl/GlDriver.h"

#include <GLES3/gl31.h>
#include <SDL_video.h>

#include <cstring>

namespace tarnhill::GlDriver {

bool IsSoftware() {
    static const bool isSoftware = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    return isSoftware;
}

bool StoreMultisampledTexture(int samples, int width, int height) {
    // Looked up rather than linked, so that the game still starts where the library stops at 3.0.
    static const auto store = [] {
        GLint major = 0, minor = 0;
        glGetIntegerv(GL_MAJOR_VERSION, &major);
        glGetIntegerv(GL_MINOR_VERSION, &minor);
        const bool has = major > 3 || (major == 3 && minor >= 1);
        return has ? reinterpret_cast<PFNGLTEXSTORAGE2DMULTISAMPLEPROC>(
                         SDL_GL_GetProcAddress("glTexStorage2DMultisample"))
                   : nullptr;
    }();
    if (!store) return false;
    store(GL_TEXTURE_2D_MULTISAMPLE, samples, GL_RGBA8, width, height, GL_TRUE);
    return true;
}

}  // namespace tarnhill::GlDriver
