#include <gtest/gtest.h>
#include <set>
#include "platform/Random.h"
#include "profile/GameSpeed.h"
#include "ProfileTest.h"

namespace {

using Speed = GameSpeed::Speed;

class GameSpeedTest : public ProfileTest {};

TEST_F(GameSpeedTest, TheChoiceIsStoredAndAnythingUnknownPlaysAtNormal) {
    EXPECT_EQ(GameSpeed::Get(), Speed::Normal) << "a first run plays at today's pace";
    for (Speed speed : {Speed::Turbo, Speed::Fast, Speed::Normal}) {
        GameSpeed::Set(speed);
        ReopenStore();
        EXPECT_EQ(GameSpeed::Get(), speed);
    }
    EXPECT_EQ(Prefs::GetInt(GameSpeed::GAME_SPEED_KEY), 0);
    for (int stored : {3, -1, 1000}) {
        Prefs::SetInt(GameSpeed::GAME_SPEED_KEY, stored);
        EXPECT_EQ(GameSpeed::Get(), Speed::Normal) << stored;
    }
}

TEST_F(GameSpeedTest, EachSpeedThinksAndWaitsForItsOwnTimes) {
    struct Case {
        Speed speed;
        const char* name;
        std::set<float> thinkTimes;
        float waitScale;
    };
    const Case cases[] = {
        {Speed::Normal, "Normal", {2.0f, 2.1f, 2.2f, 2.3f, 2.4f}, 1.0f},
        {Speed::Fast, "Fast", {0.8f, 0.9f, 1.0f}, 0.5f},
        {Speed::Turbo, "Turbo", {0.3f}, 0.25f},
    };
    Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(GameSpeed::Name(c.speed), c.name);
        EXPECT_FLOAT_EQ(GameSpeed::WaitScale(c.speed), c.waitScale);
        std::set<float> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(GameSpeed::BotThinkSeconds(c.speed));
        EXPECT_EQ(drawn, c.thinkTimes) << "every step of the range comes up, nothing outside it";
    }
}

}  // namespace
