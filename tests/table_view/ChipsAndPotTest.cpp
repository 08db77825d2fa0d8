#include <gtest/gtest.h>
#include "platform/Node.h"
#include "platform/Text.h"
#include "table_view/TableFixture.h"
#include "table_view/BetChip.h"
#include "table_view/PotView.h"

namespace {
class ChipsAndPot : public TableTest {
protected:
    BetChip* ChipOf(int seat) { return At(seat)->money->uIBet; }
    Vec3 PotPlace() { return Pot().GetNode()->Position(); }
    // The table with its seats slid in and no hand under way, so only the chips under test move.
    void OpenStillTable() {
        OpenTable();
        Game().CancelWaits();
        Advance(0.35f);
    }
};
}  // namespace

TEST_F(ChipsAndPot, AtTheStartOfEveryHandThePotReadsZeroBeforeAnyBlind) {
    OpenTable();
    PotView* pot = Pot().uIPot;
    pot->SetPot(12345);
    ASSERT_TRUE(RunUntil([&] { return Game().onStart; }));
    EXPECT_EQ(pot->potText->GetText(), "0");
    EXPECT_EQ(pot->listIMoney.size(), Game().listPlayer.size()) << "the stacks of the seats shown";
}

TEST_F(ChipsAndPot, BetsSlideIntoThePotAndVanishWhileSeatsThatBetNothingKeepStill) {
    OpenTable();
    KeepSeats(4, 0);
    Play(At(3), Folds);
    Play(At(0), Folds);
    Play(At(1), Calls);
    Play(At(2), Checks);
    // The flop gathers 20 from each of seats 1 and 2, 0 from the folded seats 3 and 0.
    ASSERT_TRUE(RunUntil([&] { return Game().turnGame == GamePoker::FLOP; }));
    EXPECT_EQ(Pot().potTotal, 40);
    EXPECT_EQ(Pot().uIPot->potText->GetText(), "40");
    BetChip* moving = ChipOf(1);
    EXPECT_EQ(moving->state, BetChip::State::MoveToPot);
    EXPECT_EQ(ChipOf(3)->state, BetChip::State::None);
    EXPECT_FALSE(ChipOf(3)->betPanel->ActiveSelf());
    Advance(0.28f);
    EXPECT_EQ(moving->state, BetChip::State::MoveToPot);
    Advance(0.04f);
    EXPECT_EQ(moving->state, BetChip::State::None) << "a slide ends 0.3 s after it started";
    EXPECT_FALSE(moving->betPanel->ActiveSelf());
}

TEST_F(ChipsAndPot, AChipCloseToItsTargetStopsExactlyOnIt) {
    OpenStillTable();
    BetChip* chip = ChipOf(1);
    chip->MoveToPot();
    chip->betPanel->SetPosition(PotPlace() + Vec3(6, -3, 0));
    Tick();
    EXPECT_EQ(chip->betPanel->Position(), PotPlace());
    Tick(5);
    EXPECT_EQ(chip->betPanel->Position(), PotPlace());
    EXPECT_EQ(chip->state, BetChip::State::MoveToPot);
}

TEST_F(ChipsAndPot, APayoutChipShowsTheAmountWonAndSlidesFromThePotToTheSeat) {
    OpenStillTable();
    BetChip* chip = ChipOf(2);
    chip->SetBet(40);
    At(2)->AddMoney(1500);
    EXPECT_EQ(chip->betText->GetText(), "1.5K");
    EXPECT_EQ(chip->state, BetChip::State::MoveToPlayer);
    EXPECT_EQ(chip->betPanel->Position(), PotPlace());
    const float before = (chip->betPanel->Position() - chip->pos).Length();
    Tick(3);
    EXPECT_NEAR((chip->betPanel->Position() - chip->pos).Length(), before - 30, 0.01f) << "10 units a frame";
    Advance(0.3f);
    EXPECT_FALSE(chip->betPanel->ActiveSelf());
}

TEST_F(ChipsAndPot, ASlideStartedRightAfterAnotherRunsItsOwnTime) {
    OpenStillTable();
    BetChip* chip = ChipOf(1);
    chip->MoveToPot();
    Advance(0.2f);
    chip->MoveToPlayer(100);
    Advance(0.2f);
    EXPECT_EQ(chip->state, BetChip::State::MoveToPlayer) << "the first slide's end does not cut the second";
    EXPECT_TRUE(chip->betPanel->ActiveSelf());
    Advance(0.12f);
    EXPECT_EQ(chip->state, BetChip::State::None);
}
