// One frame of a busy screen: 500 nodes of pictures, texts and buttons, a tenth of them moving.
// BM_TickNone measures the engine's per-frame logic alone (windowless); BM_DrawOffscreen also draws the
// whole 1280x720 canvas in software, every frame.
#include <benchmark/benchmark.h>
#include <string>
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/Log.h"

namespace {
constexpr int NODES = 500;

struct Drifter : Component {
    float phase = 0;
    void Update(float dt) override {
        phase += dt;
        Vec3 p = GetNode()->LocalPosition();
        GetNode()->SetLocalPosition({p.x, p.y + (static_cast<int>(phase * 60) % 2 ? 1.0f : -1.0f), 0});
    }
};

void BuildBusyScreen(Node& root) {
    const PictureRef card = Resources::Load("Sprites/Cards/14_4");
    for (int i = 0; i < NODES; ++i) {
        std::string name = "n";  // appended: GCC 12 warns wrongly about "n" + std::to_string(i) at -O3
        name += std::to_string(i);
        Node* node = root.CreateChild(name);
        node->SetLocalPosition({static_cast<float>(i % 25) * 50 - 600, static_cast<float>(i / 25) * 34 - 340, 0});
        node->SetSize({48, 32});
        switch (i % 4) {
            case 0: node->AddComponent<Image>()->SetPicture(card); break;
            case 1: node->AddComponent<Text>()->SetText(std::to_string(i * 37)); break;
            case 2:
                node->AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
                node->AddComponent<Button>();
                break;
            default: node->AddComponent<Image>()->SetCornerRadius(6); break;
        }
        if (i % 10 == 0) node->AddComponent<Drifter>();
    }
}

void RunFrames(benchmark::State& state, EngineMode mode) {
    Log::SetEcho(false);
    Resources::SetRoot(POCKET_HOLDEM_BENCH_ASSET_DIR);
    Engine engine(mode);
    if (!engine.Ok()) {
        state.SkipWithError(engine.StartupError().c_str());
        return;
    }
    engine.RegisterScreen("Busy", BuildBusyScreen);
    engine.LoadScreen("Busy");
    engine.Tick();
    engine.Tick();
    for (auto _ : state) engine.Tick(Engine::FRAME_SECONDS);
    state.SetItemsProcessed(state.iterations());
}
}  // namespace

static void BM_TickNone(benchmark::State& state) { RunFrames(state, EngineMode::None); }
BENCHMARK(BM_TickNone)->Unit(benchmark::kMicrosecond);

static void BM_DrawOffscreen(benchmark::State& state) { RunFrames(state, EngineMode::Offscreen); }
BENCHMARK(BM_DrawOffscreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
