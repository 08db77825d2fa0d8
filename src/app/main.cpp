#include <cstdio>
#include "lobby/GameScreens.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

int main() {
    const std::string dataFolder = Prefs::DataFolder();
    Log::OpenFile(dataFolder);
    Prefs::Open(dataFolder);
    Engine engine(EngineMode::Window);
    if (!engine.Ok()) {
        std::fprintf(stderr, "Pocket Hold'em cannot start: %s\n", engine.StartupError().c_str());
        return 1;
    }
    GameScreens::Install(engine);
    engine.LoadScreen(0);
    const int result = engine.Run();
    Prefs::Close();
    return result;
}
