#include "platform/sdl/SdlWindowRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include "platform/Log.h"
#include "platform/sdl/SdlOpenGlProbe.h"

namespace {

// What the renderer's OpenGL context says it draws with, or the empty text for other renderers.
std::string OpenGlRendererName(const SDL_RendererInfo& info) {
    return SDL_strncmp(info.name, "opengl", 6) == 0 ? CurrentOpenGlRenderer() : "";
}

}  // namespace

bool IsSoftwareOpenGl(const std::string& name) {
    std::string glRenderer = name;
    std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "gdi generic"})
        if (glRenderer.find(software) != std::string::npos) return true;
    return false;
}

namespace {

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window, const std::string& why) {
    Log::Info("Renderer: software into the window surface (" + why + ")");
    // Without this hint SDL would present the window surface through a texture of yet another
    // accelerated renderer: the same OpenGL driver again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string OnProcessor(const std::string& glRenderer) {
    return "OpenGL here is " + glRenderer + ", which draws on the processor";
}

}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const OpenGlProbe& probe) {
    if (probe.noGpuDevice) return CreateSoftwareRenderer(window, "no GPU device here");
    if (IsSoftwareOpenGl(probe.renderer)) return CreateSoftwareRenderer(window, OnProcessor(probe.renderer));
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!accelerated) return CreateSoftwareRenderer(window, std::string("no accelerated renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(accelerated, &info);
    const std::string glRenderer = OpenGlRendererName(info);
    if (IsSoftwareOpenGl(glRenderer)) {
        SDL_DestroyRenderer(accelerated);
        return CreateSoftwareRenderer(window, OnProcessor(glRenderer));
    }
    Log::Info(std::string("Renderer: ") + info.name + (glRenderer.empty() ? "" : " on " + glRenderer) +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ", no vsync"));
    return accelerated;
}
