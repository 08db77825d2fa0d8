#pragma once
#include <string>
#include <vector>
#include "platform/CanvasBox.h"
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
    // The renderer for this frame's drawing, the whole picture cleared; none in the windowless mode.
    virtual Renderer* BeginFrame() = 0;
    // Presents the whole picture.
    virtual void EndFrame() = 0;
    // Whether what was drawn stays in place until drawn over (a software canvas): a frame may then
    // redraw only the boxes that changed, through Drawing(), and present only those.
    virtual bool KeepsPicture() const = 0;
    // The renderer as it is, nothing cleared, for measuring and for redrawing parts; none without one.
    virtual Renderer* Drawing() = 0;
    virtual void PresentBoxes(const std::vector<CanvasBox>& boxes) = 0;
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    // Blocks until the next frame is due, `seconds` after the last one began: at most a frame (60 per
    // second) by vsync or a timed sleep; longer, when the screen is still or animates slowly, as a
    // sleep that input ends at once.
    virtual void WaitForNextFrame(double seconds = 0) = 0;
    // Seconds since the backend started, for the real-time loop.
    virtual double Seconds() = 0;
};
