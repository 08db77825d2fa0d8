#pragma once
#include <memory>
#include <string>
#include <vector>
#include "lobby/GameScreens.h"
#include "lobby/HomeController.h"
#include "platform/AdManagerHelper.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/ScriptedAdService.h"
#include "support/TestEngine.h"

// The last spin as the spin clock stored it: "day hour:minute:second".
inline std::string StoredSpinMoment() {
    return std::to_string(Prefs::GetInt("Day")) + " " + std::to_string(Prefs::GetInt("Hour")) + ":" +
           std::to_string(Prefs::GetInt("Min")) + ":" + std::to_string(Prefs::GetInt("Second"));
}

// The game's own screens, as the game registers them, with a scripted ad service in front of the house
// ads (the first adapter keeps the place) and the links the game opens recorded instead of opened.
class LobbyTest : public EngineTest {
protected:
    explicit LobbyTest(EngineMode mode = EngineMode::None) : EngineTest(mode) {}

    ScriptedAdService* ads = nullptr;
    std::vector<std::string> cues;

    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetListener([this](Audio::Event event, const std::string& path) {
            if (event == Audio::Event::Cue) cues.push_back(path);
        });
        RecordOpenedUrls();
        ads = InstallScriptedAds("ScriptedAds");
        GameScreens::Install(engine());
    }

    void TearDown() override {
        EngineTest::TearDown();
        Audio::SetListener({});
    }

    // Loads a screen and runs its first frame, the one in which its components start.
    void Open(const std::string& screen) {
        engine().LoadScreen(screen);
        Tick(2);
    }
    void OpenLobby() { Open("Home"); }

    HomeController* Home() const { return HomeController::Instance(); }
    bool Shown(const std::string& path) const {
        Node* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    int CuesOf(const std::string& path) const {
        int count = 0;
        for (const std::string& cue : cues) count += cue == path;
        return count;
    }
};
