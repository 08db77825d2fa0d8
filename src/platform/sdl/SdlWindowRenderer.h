#pragma once
#include <string>

struct OpenGlProbe;
struct SDL_Renderer;
struct SDL_Window;

// The renderer that is cheapest for the window on this machine. With a real GPU that is SDL's
// accelerated renderer with vsync. When the only OpenGL is a driver that rasterises on the processor
// (llvmpipe, softpipe, swrast: a desktop or virtual display without a GPU), that renderer redraws and
// blends every pixel of every frame on the CPU with a pool of driver threads; SDL's own software
// renderer into the window surface draws the same picture with one thread and can present only the
// parts that changed. `probe` is what was found out beforehand (see ProbeOpenGl), so that a software
// driver is never loaded; when it knows nothing, the accelerated renderer is made and asked. Logs the
// choice once; none when no renderer could be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, const OpenGlProbe& probe);

// Whether an OpenGL driver of this name rasterises on the processor.
bool IsSoftwareOpenGl(const std::string& glRenderer);
