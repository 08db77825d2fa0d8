#include "platform/sdl/SdlUrl.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

bool SdlUrl::Open(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In a page SDL opens a link in a new tab that keeps a handle on the game's own page, which the
    // opened site could then navigate; the tab is opened without it. Such a window.open answers
    // nothing either way, so a link is taken as opened (a popup blocker may still stop it).
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
    return true;
#else
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}
