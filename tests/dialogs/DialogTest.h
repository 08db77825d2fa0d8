#pragma once
#include <memory>
#include <string>
#include <vector>
#include "dialogs/SoundManager.h"
#include "platform/AdManagerHelper.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/InputEvent.h"
#include "platform/Node.h"
#include "platform/ScriptedAdService.h"
#include "support/TestEngine.h"

// A screen with the run-long objects the dialogs talk to: a scripted ad service behind the adapter and
// a sound manager. It records what the game asks of the platform: cues, music and opened links.
class DialogTest : public EngineTest {
protected:
    explicit DialogTest(EngineMode mode = EngineMode::None) : EngineTest(mode) {}

    struct Played {
        Audio::Event event;
        std::string path;
    };

    ScriptedAdService* ads = nullptr;
    std::vector<Played> played;

    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetListener([this](Audio::Event event, const std::string& path) { played.push_back({event, path}); });
        RecordOpenedUrls();
        ads = InstallScriptedAds();
        engine().ScreenRoot()->CreateChild("Sound")->AddComponent<SoundManager>();
        Tick();
    }

    void TearDown() override {
        EngineTest::TearDown();
        Audio::SetListener({});
    }

    int Count(Audio::Event event, const std::string& path = "") const {
        int count = 0;
        for (const Played& entry : played)
            if (entry.event == event && (path.empty() || entry.path == path)) ++count;
        return count;
    }
    int Clicks() const { return Count(Audio::Event::Cue, SoundManager::Instance()->clickBtnClip); }

    // Taps a node found by its path under `root`, failing the test when there is none.
    void Tap(const Node* root, const std::string& path) {
        Node* node = root->Find(path);
        ASSERT_NE(node, nullptr) << path;
        engine().TapNode(node);
    }
};
