#pragma once
#include <string>

// The name the system's OpenGL driver gives itself (its GL_RENDERER), asked in a short-lived child
// process so that a driver this process then does not use is never loaded into it: Mesa's software
// driver alone keeps some 60 MB of code and a thread per core resident for the rest of the run. Linux
// desktops only, where such drivers are common (no GPU, a virtual display); the empty text elsewhere and
// when the question could not be answered.
// Must run before this process starts SDL's video: the child must not share its display connection.
std::string ProbeOpenGlRenderer();

// GL_RENDERER of the OpenGL context current on this thread, or the empty text without one.
std::string CurrentOpenGlRenderer();
