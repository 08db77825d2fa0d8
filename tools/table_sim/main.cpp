// The table soak test and throughput figure: the real table screen, headless, the human scripted.
//   table_sim --hands N --seed S
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include "SimOptions.h"
#include "TableSim.h"
#include "platform/AdManagerHelper.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/ScriptedAdService.h"
#include "table_view/PlayScreen.h"

namespace fs = std::filesystem;

namespace {
// The balance is written on every change of the human's stack; a store in memory keeps the figure about
// the table, not the disk.
fs::path StoreFolder(uint32_t seed) {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("pocket-holdem-table-sim-" + std::to_string(seed) + "-" + std::to_string(::getpid()));
}

void InstallAds(Engine& engine) {
    auto ads = std::make_unique<ScriptedAdService>();
    ads->interstitialReady = true;
    ads->closeAtOnce = true;
    engine.PersistentRoot()->CreateChild("Ads")->AddComponent<AdManagerHelper>(std::move(ads));
}
}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "table_sim: %s\n", error.c_str());
        return 2;
    }
    Log::SetEcho(false);
    const fs::path store = StoreFolder(options.seed);
    fs::create_directories(store);
    if (!Prefs::Open(store.string())) {
        std::fprintf(stderr, "table_sim: cannot open a store in %s\n", store.string().c_str());
        return 2;
    }
    Random::Seed(options.seed);
    int result = 0;
    {
        Engine engine(EngineMode::None);
        InstallAds(engine);
        engine.RegisterScreen("Startup", [](Node&) {});
        engine.RegisterScreen(PlayScreen::NAME, PlayScreen::Build);
        TableSim sim(options);
        const auto start = std::chrono::steady_clock::now();
        std::string broken;
        const bool ok = sim.Run(engine, broken);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("hands: %lld\n", static_cast<long long>(sim.Hands()));
        std::printf("visits: %lld\n", static_cast<long long>(sim.Visits()));
        std::printf("hands_per_second: %.1f\n", seconds > 0 ? sim.Hands() / seconds : 0.0);
        if (ok) {
            std::printf("chips_conserved: yes\n");
        } else {
            std::printf("chips_conserved: no\nbroken: %s (hand %lld)\n", broken.c_str(),
                        static_cast<long long>(sim.Hands() + 1));
            result = 1;
        }
    }
    Prefs::Close();
    std::error_code ignored;
    fs::remove_all(store, ignored);
    return result;
}
