#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "dialogs/SoundManager.h"
#include "platform/Audio.h"
#include "platform/Prefs.h"
#include "table_view/TableFixture.h"

namespace {
class SoundCues : public TableTest {
protected:
    std::vector<std::string> cues;

    void SetUp() override {
        TableTest::SetUp();
        Audio::SetListener([this](Audio::Event event, const std::string& path) {
            if (event == Audio::Event::Cue) cues.push_back(path);
        });
    }
    void TearDown() override {
        Audio::SetListener({});
        TableTest::TearDown();
    }
    int Count(const std::string& clip) const { return static_cast<int>(std::count(cues.begin(), cues.end(), clip)); }
};
}  // namespace

TEST_F(SoundCues, EveryMomentOfAHandHasItsCue) {
    OpenTable();
    KeepSeats(2);
    IPlayer* human = Human();
    IPlayer* bot = At(IndexOf(human) == 0 ? 1 : 0);
    ASSERT_NE(WaitForTurn(), nullptr);
    const SoundManager& sound = *SoundManager::Instance();
    EXPECT_EQ(Count(sound.dealingClip), 4) << "one flick per hole card sent";
    // Both seats call or check to the end; the bots' own decisions never come, as each acts at once.
    int humanTurns = 0;
    const auto turnOrEnd = [&] { return TurnHolder() != nullptr || !Game().listWin.empty(); };
    while (RunUntil(turnOrEnd) && Game().listWin.empty()) {
        IPlayer* holder = TurnHolder();
        if (holder == human) {
            ++humanTurns;
            const bool facingBet = Pot().betInRound != human->money->bet;
            human->CallOrCheck();
            EXPECT_EQ(cues.back(), facingBet ? sound.callClip : sound.checkClip);
        } else {
            bot->CallOrCheck();
        }
    }
    ASSERT_FALSE(Game().listWin.empty());
    EXPECT_EQ(Count(sound.dealingClip), 4 + 3 + 1 + 1) << "the board's backs flick too";
    EXPECT_GT(humanTurns, 0);
    EXPECT_EQ(Count(sound.onTurnClip), humanTurns) << "only the human's turns chime";
    EXPECT_EQ(Count(sound.winClip), static_cast<int>(Game().listWin.size()));
    EXPECT_EQ(Count(sound.foldClip), 0);
}

TEST_F(SoundCues, SoundSwitchedOffSilencesEveryCue) {
    Prefs::SetInt(SoundManager::SOUND_KEY, 0);
    Prefs::SetInt(SoundManager::MUSIC_KEY, 1);
    OpenTable();
    KeepSeats(2);
    IPlayer* holder = WaitForTurn();
    ASSERT_NE(holder, nullptr);
    holder->Fold();
    ASSERT_TRUE(RunToSettlement());
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(Audio::MusicPlaying()) << "the music has its own switch";
}
