#include "support/TestEngine.h"
#include <cstdlib>
#include <filesystem>
#include <random>
#include "platform/AdManagerHelper.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Node.h"
#include "platform/ScriptedAdService.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Web.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::random_device device;
    const fs::path base = fs::temp_directory_path() / "pocket-holdem-tests";
    fs::create_directories(base);
    for (;;) {
        std::string name = "t";
        name += std::to_string(device());
        const fs::path candidate = base / name;
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            break;
        }
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

LogCapture::LogCapture() {
    Log::SetListener([this](Log::Level level, const std::string& line) {
        lines_.push_back(line);
        if (level == Log::Level::Error) errors_.push_back(line);
    });
}

LogCapture::~LogCapture() { Log::SetListener({}); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (auto& line : lines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(const std::string& fragment) const {
    for (auto& line : errors_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void EngineTest::SetUp() {
    Log::SetEcho(std::getenv("POCKET_HOLDEM_TEST_LOG") != nullptr);
    setenv("POCKET_HOLDEM_DATA_DIR", data_.Path().c_str(), 1);
    // A lobby's promotion panel downloads at once; tests never reach outside the machine, so by default
    // it asks a loopback port where nobody listens (the panel then hides, as it does offline).
    setenv("POCKET_HOLDEM_PROMO_URL", "http://127.0.0.1:9/promotions.json", 1);
    ASSERT_TRUE(Prefs::Open(data_.Path()));
    Resources::SetRoot(POCKET_HOLDEM_TEST_ASSET_DIR);
    Random::Seed(12345);
    SetNow(now_);
    engine_ = std::make_unique<Engine>(mode_);
    ASSERT_TRUE(engine_->Ok()) << engine_->StartupError();
}

void EngineTest::TearDown() {
    engine_.reset();
    Web::Shutdown();
    Resources::ClearCache();
    Prefs::Close();
    Clock::SetSource({});
    Log::SetListener({});
    Application::SetUrlOpener({});
}

void EngineTest::Tick(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) engine_->Tick(frameSeconds);
}

void EngineTest::Advance(float seconds, float frameSeconds) {
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4f));
    Tick(frames, frameSeconds);
}

void EngineTest::SetNow(int64_t epochSeconds) {
    now_ = epochSeconds;
    Clock::SetSource([this] { return now_; });
}

ScriptedAdService* EngineTest::InstallScriptedAds(const std::string& nodeName) {
    auto service = std::make_unique<ScriptedAdService>();
    ScriptedAdService* scripted = service.get();
    engine_->PersistentRoot()->CreateChild(nodeName)->AddComponent<AdManagerHelper>(std::move(service));
    return scripted;
}

void EngineTest::RecordOpenedUrls() {
    Application::SetUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
}

void EngineTest::ReopenStore() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(data_.Path()));
}

Node* EngineTest::Find(const std::string& path) const { return engine_->ScreenRoot()->Find(path); }

void EngineTest::Tap(const std::string& path) {
    Node* node = Find(path);
    ASSERT_NE(node, nullptr) << path;
    engine().TapNode(node);
}

void EngineTest::TapAt(Vec2 point) {
    InputEvent event;
    event.position = point;
    event.type = InputEvent::Type::PointerDown;
    engine().HandleInput(event);
    event.type = InputEvent::Type::PointerUp;
    engine().HandleInput(event);
}

void EngineTest::PressKey(Key key) {
    InputEvent event;
    event.type = InputEvent::Type::KeyDown;
    event.key = key;
    engine().HandleInput(event);
}

void EngineTest::SaveScreenshot(const std::string& name) {
    const std::string path = ScreenshotPath(name);
    ASSERT_TRUE(engine().SaveScreenshot(path));
    EXPECT_GT(fs::file_size(path), 10'000u) << path;
}

std::string ScreenshotPath(const std::string& name) {
    fs::create_directories(POCKET_HOLDEM_SCREENSHOT_DIR);
    return (fs::path(POCKET_HOLDEM_SCREENSHOT_DIR) / (name + ".png")).string();
}
