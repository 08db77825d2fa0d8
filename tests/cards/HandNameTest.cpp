#include <gtest/gtest.h>
#include "cards/HandEvaluator.h"
#include "cards/HandName.h"
#include "cards/MadeHand.h"
#include "CardsTestHelpers.h"

namespace {

struct Case {
    const char* known;  // the two hole cards, then the board so far
    int category;
    const char* name;
};

const Case CASES[] = {
    // Before the flop the hole cards alone make the hand.
    {"13_1 7_2", HandEvaluator::HIGH_CARD, "High card, King"},
    {"14_1 14_3", HandEvaluator::PAIR, "Pair of Aces"},
    {"2_1 5_2 7_3 9_4 12_1 14_2 3_3", HandEvaluator::HIGH_CARD, "High card, Ace"},
    {"7_1 7_2 3_3 9_4 12_1", HandEvaluator::PAIR, "Pair of Sevens"},
    {"10_1 3_2 10_3 9_4 12_1 6_2", HandEvaluator::PAIR, "Pair of Tens"},
    {"13_1 5_2 13_3 5_4 8_1 2_2 3_3", HandEvaluator::TWO_PAIRS, "Two pair, Kings and Fives"},
    // With three pairs the best two name the hand.
    {"4_1 4_2 8_1 8_2 11_3 11_4 2_1", HandEvaluator::TWO_PAIRS, "Two pair, Jacks and Eights"},
    {"7_1 7_2 7_3 9_4 12_1 14_2 2_3", HandEvaluator::THREE_OF_A_KIND, "Three of a kind, Sevens"},
    {"5_1 6_2 7_3 8_4 9_1 13_2 2_3", HandEvaluator::STRAIGHT, "Straight, Nine high"},
    {"10_1 11_2 12_3 13_4 14_1 2_2 2_3", HandEvaluator::STRAIGHT, "Straight, Ace high"},
    // The ace counts low in the five-high straight.
    {"14_1 2_2 3_3 4_4 5_1 9_2 13_3", HandEvaluator::STRAIGHT, "Straight, Five high"},
    {"2_1 4_1 7_1 9_1 12_1 14_2 13_1", HandEvaluator::FLUSH, "Flush, King high"},
    {"6_4 14_4 2_4 11_4 9_4 9_1", HandEvaluator::FLUSH, "Flush, Ace high"},
    {"12_1 12_2 12_3 6_1 6_2 2_3 3_4", HandEvaluator::FULL_HOUSE, "Full house, Queens over Sixes"},
    // Two threes of a kind: the higher is the three, the lower gives the pair.
    {"5_1 5_2 5_3 9_1 9_2 9_3 13_1", HandEvaluator::FULL_HOUSE, "Full house, Nines over Fives"},
    {"9_1 9_2 9_3 9_4 11_1 12_2 13_3", HandEvaluator::FOUR_OF_A_KIND, "Four of a kind, Nines"},
    {"9_1 10_1 11_1 12_1 13_1 14_2 2_2", HandEvaluator::STRAIGHT_FLUSH, "Straight flush, King high"},
    {"14_2 2_2 3_2 4_2 5_2 9_1 13_3", HandEvaluator::STRAIGHT_FLUSH, "Straight flush, Five high"},
    {"14_1 13_1 12_1 11_1 10_1 2_4 3_4", HandEvaluator::ROYAL_FLUSH, "Royal flush"},
};

TEST(HandName, NamesTheBestHandOfEachTableOfHoleCardsAndBoard) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.known);
        const MadeHand made = MadeHand::Of(MakeCards(c.known));
        EXPECT_EQ(made.category, c.category);
        EXPECT_EQ(made.Name(), c.name);
    }
}

TEST(HandName, TheCardsOfTheHandAreTheDealtRecordsThatMakeIt) {
    const std::vector<CardRef> known = MakeCards("3_1 14_1 14_3");
    const MadeHand made = MadeHand::Of({known[1], known[0]});
    EXPECT_EQ(Ids(made.cards), "3_1 14_1") << "weakest first, as the evaluator orders a best five";
    EXPECT_EQ(made.cards[1], known[1]);
    EXPECT_EQ(Ids(MadeHand::Of(known).cards), "3_1 14_1 14_3");
    const std::vector<CardRef> seven = MakeCards("7_1 7_2 3_3 9_4 12_1 14_2 2_3");
    EXPECT_EQ(Ids(MadeHand::Of(seven).cards), "9_4 12_1 14_2 7_1 7_2");
}

TEST(HandName, NoKnownCardIsNoHandAndNothingToRead) {
    const MadeHand none = MadeHand::Of({});
    EXPECT_EQ(none.category, HandEvaluator::NONE);
    EXPECT_EQ(none.Name(), "");
    EXPECT_EQ(MadeHand::Of({nullptr, nullptr}).Name(), "") << "cards not dealt yet";
}

TEST(HandName, TheRankingsListTheKindsInWordsMatchingTheFullNames) {
    const char* kinds[] = {"",      "High card",  "Pair",           "Two pair",       "Three of a kind", "Straight",
                           "Flush", "Full house", "Four of a kind", "Straight flush", "Royal flush"};
    for (int category = 0; category <= HandEvaluator::ROYAL_FLUSH; ++category)
        EXPECT_EQ(HandName::Kind(category), kinds[category]);
    for (int outside : {-1, 11}) EXPECT_EQ(HandName::Kind(outside), "");
    EXPECT_EQ(HandName::Of(HandEvaluator::FLUSH, {}), "Flush") << "a kind with no cards to name it by";
}

}  // namespace
