#include "history/HandReplay.h"

#include <gtest/gtest.h>
#include "HistoryHands.h"
#include "history/HistoryText.h"

namespace {

TEST(HandReplayTest, StepsThroughTheHandAndEndsWithEveryStackPaid) {
    const HandRecord hand = HistoryHands::SidePotShowdown();
    const HandReplay replay(hand);
    // The deal, five chip moves, three streets run out, the showdown and the payout.
    ASSERT_EQ(replay.Steps(), 1 + 5 + 3 + 1 + 1);
    EXPECT_EQ(replay.At(3).caption, "Ann raises all in to 1,000");
    EXPECT_EQ(replay.At(3).seats[0].stack, 0);
    EXPECT_EQ(replay.At(3).seats[0].bet, 1000);
    EXPECT_EQ(replay.At(6).caption, "Flop: 7\u2663 8\u2666 2\u2665");
    EXPECT_EQ(replay.At(6).pot, 7000);
    EXPECT_EQ(replay.At(8).board.size(), 5u);
    const HandReplay::Frame& last = replay.At(replay.Steps() - 1);
    EXPECT_EQ(last.caption, "Ann wins 3,000 with Pair; Bob wins 4,000 with Pair");
    EXPECT_EQ(last.seats[0].stack, 3000);
    EXPECT_EQ(last.seats[1].stack, 0);
    EXPECT_EQ(last.seats[2].stack, 6000);
    EXPECT_EQ(&replay.At(99), &last) << "a step past the end shows the end";
}

TEST(HandReplayTest, ABotsCardsShowOnlyFromTheShowdownOn) {
    const HandReplay replay(HistoryHands::SidePotShowdown());
    for (int step = 0; step < replay.Steps(); ++step) {
        const bool shown = replay.At(step).caption == "Showdown" || step == replay.Steps() - 1;
        EXPECT_EQ(replay.At(step).seats[0].cards.empty(), !shown) << step;
        EXPECT_EQ(replay.At(step).seats[1].cards.size(), 2u) << "the human's own, always";
    }
}

TEST(HandReplayTest, AFoldWinShowsNoCardsAndGivesBackTheUncalledBet) {
    const HandReplay replay(HistoryHands::UncalledReraise());
    const HandReplay::Frame& last = replay.At(replay.Steps() - 1);
    EXPECT_EQ(last.caption, "Player wins 1,550");
    EXPECT_EQ(last.seats[0].stack, 5800);
    EXPECT_EQ(last.seats[3].stack, 3150);
    for (size_t seat = 1; seat < last.seats.size(); ++seat) EXPECT_TRUE(last.seats[seat].cards.empty());
    EXPECT_EQ(replay.At(replay.Steps() - 2).caption, "Player takes back 1,200 nobody called");
}

TEST(HandReplayTest, NumbersAreExactAndGrouped) {
    EXPECT_EQ(HistoryText::Chips(1234567), "1,234,567");
    EXPECT_EQ(HistoryText::Net(1500), "+1,500");
    EXPECT_EQ(HistoryText::Net(-999), "-999");
    EXPECT_EQ(HistoryText::Net(0), "0");
    EXPECT_EQ(HistoryText::Cards({"Td", "As"}), "10\u2666 A\u2660");
    EXPECT_EQ(HistoryText::When(HistoryHands::CHRISTMAS_EVE), "24 Dec 13:25");
}

}  // namespace

#include "history/HandStory.h"

namespace {

TEST(HandStoryTest, TellsTheHandStreetByStreetWithWhoWonWhichPot) {
    std::vector<std::string> texts;
    for (const HandStory::Line& line : HandStory::Of(HistoryHands::SidePotShowdown())) texts.push_back(line.text);
    const std::vector<std::string> expected = {
        "Seats",
        "Seat 1: Ann, 1,000 (button)",
        "Seat 2: Player, 3,000 - J\u2666 J\u2663",
        "Seat 4: Bob, 5,000",
        "Pre-flop",
        "Player posts the small blind 10",
        "Bob posts the big blind 20",
        "Ann raises all in to 1,000",
        "Player raises all in to 3,000",
        "Bob calls 2,980",
        "Flop 7\u2663 8\u2666 2\u2665",
        "Turn 7\u2663 8\u2666 2\u2665 K\u2660",
        "River 7\u2663 8\u2666 2\u2665 K\u2660 3\u2660",
        "Showdown",
        "Ann shows A\u2660 A\u2665 (Pair)",
        "Player shows J\u2666 J\u2663 (Pair)",
        "Bob shows K\u2666 Q\u2663 (Pair)",
        "Result",
        "Main pot 3,000: Ann 3,000",
        "Side pot 1 4,000: Bob 4,000",
        "Your result: -3,000",
    };
    EXPECT_EQ(texts, expected);
}

}  // namespace
