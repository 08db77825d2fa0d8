#include "platform/sdl/SdlOpenGlProbe.h"

#include <SDL.h>

namespace {
constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER, without pulling in the OpenGL headers
}  // namespace

std::string CurrentOpenGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

namespace {

constexpr int ANSWER_TIMEOUT_MS = 2000;
constexpr size_t MAX_NAME_BYTES = 256;

// Runs in the child: nothing of the parent's state is touched, and it leaves by _exit so that no exit
// handler or stream buffer of the parent runs twice.
[[noreturn]] void AnswerInChild(int out) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window && SDL_GL_CreateContext(window)) name = CurrentOpenGlRenderer();
    }
    const ssize_t written = write(out, name.data(), std::min(name.size(), MAX_NAME_BYTES));
    _exit(written >= 0 ? 0 : 1);
}

std::string ReadAnswer(int in) {
    std::string name;
    char buffer[MAX_NAME_BYTES];
    pollfd wait{in, POLLIN, 0};
    while (name.size() < MAX_NAME_BYTES && poll(&wait, 1, ANSWER_TIMEOUT_MS) > 0) {
        const ssize_t got = read(in, buffer, sizeof buffer);
        if (got <= 0) break;
        name.append(buffer, size_t(got));
    }
    return name;
}

// A GPU shows as a render node or card under /dev/dri, or as NVIDIA's own device.
bool HasGpuDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidia0", error);
}

std::string AskChild() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        AnswerInChild(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    const std::string name = child > 0 ? ReadAnswer(pipeEnds[0]) : "";
    close(pipeEnds[0]);
    if (child > 0) {
        // A driver that hangs must not hold the game: the child is ended, never waited for forever.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return name;
}

}  // namespace

OpenGlProbe ProbeOpenGl() {
    if (!HasGpuDevice()) return {"", true};
    return {AskChild(), false};
}

#else

OpenGlProbe ProbeOpenGl() { return {}; }

#endif
