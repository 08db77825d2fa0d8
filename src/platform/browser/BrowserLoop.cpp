#include "platform/browser/BrowserLoop.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include "platform/Engine.h"

namespace {

// The browser's clock, in seconds since the page opened. Every frame comes at the display's rate: the
// engine's word on when the next is due is not waited for, as a tap must be seen in the next frame and
// only SDL knows one came.
void StepEngine(void* engine) { static_cast<Engine*>(engine)->RunFrame(emscripten_get_now() / 1000); }

}  // namespace

void BrowserLoop::Run(Engine& engine) {
    // Frame rate 0: at the display's own rate. "Simulate an infinite loop": main does not return, so the
    // engine on its stack lives as long as the page.
    emscripten_set_main_loop_arg(StepEngine, &engine, 0, true);
    std::abort();  // not reached
}
