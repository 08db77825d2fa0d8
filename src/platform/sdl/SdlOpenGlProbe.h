#pragma once
#include <string>

// What the system's OpenGL would draw with, found out before the window's renderer is made.
struct OpenGlProbe {
    // The name the driver gives itself (its GL_RENDERER), when it was asked; the empty text otherwise.
    std::string renderer;
    // No GPU device at all: any OpenGL here draws on the processor, and asking would only cost time.
    bool noGpuDevice = false;
};

// Asks in a short-lived child process, so that a driver this process then does not use is never loaded
// into it: Mesa's software driver alone keeps some 60 MB of code and a thread per core resident for the
// rest of the run, and starting it takes a good part of a second. Linux desktops only, where such
// drivers are common (no GPU, a virtual display); elsewhere nothing is known beforehand.
// Must run before this process starts SDL's video: the child must not share its display connection.
OpenGlProbe ProbeOpenGl();

// GL_RENDERER of the OpenGL context current on this thread, or the empty text without one.
std::string CurrentOpenGlRenderer();
