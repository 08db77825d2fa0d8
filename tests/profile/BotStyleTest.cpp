#include <gtest/gtest.h>
#include <map>
#include "platform/Random.h"
#include "profile/BotStyle.h"
#include "ProfileTest.h"

namespace {

using Style = BotStyle::Style;

class BotStyleTest : public ProfileTest {};

TEST_F(BotStyleTest, TheChoiceIsStoredAndAnythingUnknownSeatsClassicBots) {
    EXPECT_EQ(BotStyle::Get(), Style::Classic) << "a first run seats the table's own bots";
    for (Style style : {Style::Mixed, Style::Sharp, Style::Classic}) {
        BotStyle::Set(style);
        ReopenStore();
        EXPECT_EQ(BotStyle::Get(), style);
    }
    EXPECT_EQ(Prefs::GetInt(BotStyle::BOT_STYLE_KEY), 0);
    for (int stored : {3, -1, 1000}) {
        Prefs::SetInt(BotStyle::BOT_STYLE_KEY, stored);
        EXPECT_EQ(BotStyle::Get(), Style::Classic) << stored;
    }
}

TEST_F(BotStyleTest, ANewSeatTakesTheChosenStyleAndUnderMixedEitherWithEvenChances) {
    struct Case {
        Style chosen;
        int classic, sharp;  // of 1,000 seats, within a few standard deviations under Mixed
    };
    for (Case c : {Case{Style::Classic, 1000, 0}, Case{Style::Sharp, 0, 1000}, Case{Style::Mixed, 500, 500}}) {
        SCOPED_TRACE(BotStyle::Name(c.chosen));
        BotStyle::Set(c.chosen);
        Random::Seed(11);
        std::map<Style, int> seated;
        for (int i = 0; i < 1000; ++i) ++seated[BotStyle::ForNewSeat()];
        EXPECT_EQ(seated[Style::Mixed], 0) << "a seat plays one style, never the mix";
        EXPECT_NEAR(seated[Style::Classic], c.classic, 60);
        EXPECT_NEAR(seated[Style::Sharp], c.sharp, 60);
    }
}

TEST_F(BotStyleTest, OnlyMixedDrawsFromTheGamesChance) {
    for (Style style : {Style::Classic, Style::Sharp}) {
        BotStyle::Set(style);
        Random::Seed(5);
        BotStyle::ForNewSeat();
        const int next = Random::Range(0, 1 << 30);
        Random::Seed(5);
        EXPECT_EQ(Random::Range(0, 1 << 30), next) << BotStyle::Name(style) << ": seeded tables deal as before";
    }
}

}  // namespace
