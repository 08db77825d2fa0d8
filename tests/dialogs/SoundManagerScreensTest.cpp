#include <gtest/gtest.h>
#include "dialogs/SoundManager.h"
#include "platform/Audio.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "support/TestEngine.h"

namespace {
// Both screens' layouts carry a sound manager, as the lobby and the table do.
class SoundAcrossScreens : public EngineTest {
protected:
    int musicStarts = 0;

    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetListener([this](Audio::Event event, const std::string&) {
            if (event == Audio::Event::MusicStart) ++musicStarts;
        });
        for (const char* name : {"Home", "Play"})
            engine().RegisterScreen(name, [](Node& root) { root.CreateChild("Sound")->AddComponent<SoundManager>(); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Audio::SetListener({});
    }
    static int Managers(const Node& node) {
        int count = !node.IsDestroyed() && node.GetComponent<SoundManager>() ? 1 : 0;
        for (size_t i = 0; i < node.ChildCount(); ++i) count += Managers(*node.Child(i));
        return count;
    }
    int LiveManagers() const { return Managers(*engine_->ScreenRoot()) + Managers(*engine_->PersistentRoot()); }
};
}  // namespace

TEST_F(SoundAcrossScreens, ExactlyOneManagerSurvivesScreenChanges) {
    engine().LoadScreen("Home");
    Tick(2);
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Prefs::GetInt("Sound"), 1) << "a first run has sound on";
    EXPECT_EQ(Prefs::GetInt("Music"), 1);
    for (const char* screen : {"Play", "Home", "Play"}) {
        engine().LoadScreen(screen);
        Tick(2);
        EXPECT_EQ(SoundManager::Instance(), first) << screen;
        EXPECT_EQ(LiveManagers(), 1) << screen;
    }
    EXPECT_EQ(musicStarts, 1) << "the copies play nothing, so the music runs on";
}
