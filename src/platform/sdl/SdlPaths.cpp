#include "platform/sdl/SdlPaths.h"

#include <SDL.h>

std::string SdlPaths::PrefPath(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) return {};
    std::string folder = path;
    SDL_free(path);
    return folder;
}
