// Who sits at the table, on the engine alone.
#include <gtest/gtest.h>
#include "RulesTable.h"
#include "platform/Random.h"
#include "table/SeatManager.h"

namespace {
class Seating : public RulesTable {
protected:
    std::unique_ptr<SeatManager> manager;
    int human = 3;
    void Open(int64_t humanStack = 10000) {
        table = std::make_unique<HandController>(SEATS, 10);
        table->SetBalanceWriter([this](int64_t stack) { storedBalance = stack; });
        table->Listen(log);
        manager = std::make_unique<SeatManager>(*table, human);
        manager->OpenTable("me", humanStack);
    }
    std::vector<int> Bots() const {
        std::vector<int> bots;
        for (int i = 0; i < SEATS; ++i)
            if (table->At(i).occupied && !table->At(i).isHuman) bots.push_back(i);
        return bots;
    }
};
}  // namespace

TEST_F(Seating, TheTableOpensWithTheHumanAndThreeBotsWithEightyTo249SmallBlinds) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        Open();
        EXPECT_EQ(manager->SeatsTakingPart(), 4);
        EXPECT_TRUE(table->At(3).isHuman);
        for (int bot : Bots()) {
            const int64_t stack = StackOf(bot);
            EXPECT_EQ(stack % 10, 0);
            EXPECT_GE(stack, 800);
            EXPECT_LE(stack, 2490);
        }
    }
}

TEST_F(Seating, ABotWithTwentySmallBlindsStaysAndOneChipLessLeaves) {
    Random::Seed(3);
    Open();
    const std::vector<int> bots = Bots();
    ASSERT_TRUE(table->AdjustStack(bots[0], 200 - StackOf(bots[0])));
    ASSERT_TRUE(table->AdjustStack(bots[1], 199 - StackOf(bots[1])));
    // With this seed no seat leaves by chance in the check.
    Random::Seed(3);
    ASSERT_TRUE(manager->AfterHand());
    EXPECT_TRUE(table->At(bots[0]).occupied);
    EXPECT_TRUE(table->At(bots[2]).occupied);
    EXPECT_NE(std::find(log->lines.begin(), log->lines.end(), "left " + std::to_string(bots[1])), log->lines.end());
}

// The human's seat comes first in table order: the check stops there, before any bot leaves or joins.
TEST_F(Seating, TheHumanBelowTwentySmallBlindsStopsTheTableAndKeepsItsChips) {
    human = 0;
    Open(199);
    const auto seatedBefore = Bots();
    EXPECT_FALSE(manager->AfterHand());
    EXPECT_TRUE(table->IsStopped());
    EXPECT_EQ(log->lines.back(), std::string("stopped ") + SeatManager::HUMAN_SHORT);
    EXPECT_EQ(StackOf(0), 199);
    EXPECT_EQ(storedBalance, 199);
    EXPECT_FALSE(table->StartHand());
    EXPECT_EQ(Bots(), seatedBefore) << "no bot left or joined";
}

TEST_F(Seating, AtLeastThreeAndAtMostSixSeatsEverTakePart) {
    Random::Seed(11);
    Open();
    for (int round = 0; round < 300; ++round) {
        ASSERT_TRUE(manager->AfterHand());
        EXPECT_GE(manager->SeatsTakingPart(), 3);
        EXPECT_LE(manager->SeatsTakingPart(), 6);
        EXPECT_TRUE(table->At(3).isHuman) << "the human never leaves by chance";
    }
}
