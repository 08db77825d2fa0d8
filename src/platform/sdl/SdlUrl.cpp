#include "platform/sdl/SdlUrl.h"

#include <SDL.h>

bool SdlUrl::Open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
