#include "platform/browser/BrowserLoop.h"

#include <cstdlib>
#include <emscripten/emscripten.h>
#include "platform/Engine.h"

namespace {

void StepEngine(void* engine) { static_cast<Engine*>(engine)->Step(); }

}  // namespace

void BrowserLoop::Run(Engine& engine) {
    // Frame rate 0: at the display's own rate. "Simulate an infinite loop": main does not return, so the
    // engine on its stack lives as long as the page.
    emscripten_set_main_loop_arg(StepEngine, &engine, 0, true);
    std::abort();  // not reached
}
