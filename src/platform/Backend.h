#pragma once
#include <string>
#include <vector>
#include "platform/InputEvent.h"

class Renderer;

enum class EngineMode {
    Window,     // a real window with an accelerated renderer and vsync
    Offscreen,  // a software renderer into a surface; no display needed; screenshots
    None,       // no video and no audio: logic and flow tests, the simulator
};

// The platform under the engine: events, drawing and frame pacing.
class Backend {
public:
    virtual ~Backend() = default;
    virtual EngineMode Mode() const = 0;
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // The renderer for this frame's drawing, or none in the windowless mode.
    virtual Renderer* BeginFrame() = 0;
    virtual void EndFrame() = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    // Blocks until the next frame is due (60 per second); vsync or a timed sleep. An idle screen passes a
    // longer `idleSeconds`: the backend then sleeps up to that long, waking at once for input.
    virtual void WaitForNextFrame(double idleSeconds = 0) = 0;
    // Seconds since the backend started, for the real-time loop.
    virtual double Seconds() = 0;
};
