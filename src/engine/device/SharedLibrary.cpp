/*
 * Opens a library at run time through SDL and looks up its functions, giving null for whatever is
 * missing.
 */
#include "engine/device/SharedLibrary.h"

#include <SDL_loadso.h>

#include "engine/core/Log.h"

namespace tarnhill {

SharedLibrary::SharedLibrary(std::string name, std::string failure)
    : file(std::move(name)), purpose(std::move(failure)), handle(SDL_LoadObject(file.c_str())), complete(handle) {
    if (!handle) Log::Warning("{}: {}", purpose, SDL_GetError());
}

void* SharedLibrary::Find(const char* name) {
    void* function = handle ? SDL_LoadFunction(handle, name) : nullptr;
    if (!function && complete) Log::Warning("{}: {} lacks {}", purpose, file, name);
    // The first miss clears this for good, so later misses log nothing.
    complete = complete && function;
    return function;
}

}  // namespace tarnhill
