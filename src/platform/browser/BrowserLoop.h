#pragma once

class Engine;

// The page build's main loop. A page may not block, so instead of the desktop's loop with its waits the
// browser calls one engine step per display frame (requestAnimationFrame), and stops calling while the
// page is hidden; the engine's cap on a frame's length keeps game time from jumping when it comes back.
class BrowserLoop {
public:
    // Hands the engine to the browser and never returns to the caller: main's stack is unwound.
    [[noreturn]] static void Run(Engine& engine);
};
