#include <cstdio>
#include "lobby/GameScreens.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#ifdef __EMSCRIPTEN__
#include "platform/browser/BrowserLoop.h"
#endif

int main() {
    const std::string dataFolder = Prefs::DataFolder();
#ifndef __EMSCRIPTEN__
    // In a page the log goes to the browser's console: a file in the data folder would be copied into
    // the browser's storage with every write the game makes.
    Log::OpenFile(dataFolder);
#endif
    Prefs::Open(dataFolder);
    Engine engine(EngineMode::Window);
    if (!engine.Ok()) {
        std::fprintf(stderr, "Pocket Hold'em cannot start: %s\n", engine.StartupError().c_str());
        return 1;
    }
    GameScreens::Install(engine);
    engine.LoadScreen(0);
#ifdef __EMSCRIPTEN__
    BrowserLoop::Run(engine);
#else
    const int result = engine.Run();
    Prefs::Close();
    return result;
#endif
}
