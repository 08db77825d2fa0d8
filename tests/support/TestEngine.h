#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/Engine.h"
#include "platform/Log.h"

class ScriptedAdService;

// A temporary folder removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    bool Contains(const std::string& fragment) const;
    bool ContainsError(const std::string& fragment) const;
    const std::vector<std::string>& Lines() const { return lines_; }
    // The error lines alone; a test may clear them between steps.
    std::vector<std::string>& Errors() { return errors_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

// The fixture of every test that needs the engine: a fresh store in a temporary folder, the generated
// assets, a seeded Random, a fixed clock, and an engine in the windowless mode unless a test asks for
// another. Time moves only when the test ticks.
class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(EngineMode mode = EngineMode::None) : mode_(mode) {}
    void SetUp() override;
    void TearDown() override;

    Engine& engine() { return *engine_; }
    // Ticks whole frames of `frameSeconds` real time each.
    void Tick(int frames = 1, float frameSeconds = Engine::FRAME_SECONDS);
    // Ticks frames of `frameSeconds` until at least `seconds` of real time have passed.
    void Advance(float seconds, float frameSeconds = Engine::FRAME_SECONDS);
    // Fixes the UTC clock at a moment (seconds since 1970).
    void SetNow(int64_t epochSeconds);
    const std::string& DataFolder() const { return data_.Path(); }
    // Closes and reopens the store, as a restart of the app does.
    void ReopenStore();
    // An ad adapter over a scripted service on the run-long root; made before any screen's own, it is
    // the one registered.
    ScriptedAdService* InstallScriptedAds(const std::string& nodeName = "Ads");
    // From now on links the game opens are recorded in openedUrls instead.
    void RecordOpenedUrls();
    // A node of the current screen by its path, or none.
    Node* Find(const std::string& path) const;
    // Taps a node of the current screen as a player would, failing the test when there is none.
    void Tap(const std::string& path);
    // Presses and releases the pointer at a canvas point.
    void TapAt(Vec2 point);
    void PressKey(Key key);
    // Draws the screen into the screenshots folder as `name`.png; a picture of any screen drawn over
    // the generated art is far larger than an empty canvas.
    void SaveScreenshot(const std::string& name);

    std::vector<std::string> openedUrls;

    EngineMode mode_;
    TempFolder data_;
    std::unique_ptr<Engine> engine_;
    int64_t now_ = 1766476800;  // 23 December 2025, 08:00:00 UTC
};

// Where screenshot tests write their pictures, created on demand.
std::string ScreenshotPath(const std::string& name);
