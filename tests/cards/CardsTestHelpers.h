#pragma once
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "cards/HandEvaluator.h"
#include "cards/CardType.h"
#include "cards/PokerRule2.h"

// Cards written as in the game's picture ids: "14_1 13_1 12_1".
inline std::vector<CardRef> MakeCards(const std::string& ids) {
    std::vector<CardRef> cards;
    std::istringstream in(ids);
    for (std::string id; in >> id;) {
        auto card = std::make_shared<CardType>();
        card->Init(std::stoi(id.substr(0, id.find('_'))), std::stoi(id.substr(id.find('_') + 1)), id);
        cards.push_back(std::move(card));
    }
    return cards;
}

inline std::string Ids(const std::vector<CardRef>& cards) {
    std::string ids;
    for (const CardRef& card : cards) ids += (ids.empty() ? "" : " ") + card->id;
    return ids;
}

// The 52 cards, 2_1 to 14_4.
inline std::vector<CardRef> FullDeck() {
    std::string ids;
    for (int value = 2; value <= 14; ++value)
        for (int suit = 1; suit <= 4; ++suit) ids += std::to_string(value) + "_" + std::to_string(suit) + " ";
    return MakeCards(ids);
}

// `count` different cards of the deck, in random order.
inline std::vector<CardRef> Deal(const std::vector<CardRef>& deck, int count, std::mt19937& random) {
    std::vector<CardRef> rest = deck;
    std::vector<CardRef> dealt;
    for (int i = 0; i < count; ++i) {
        std::uniform_int_distribution<size_t> pick(0, rest.size() - 1);
        size_t at = pick(random);
        dealt.push_back(rest[at]);
        rest.erase(rest.begin() + at);
    }
    return dealt;
}

// The rules of the hand written out with the plain building blocks, strongest category first, as the
// game ranked hands before CheckPoker ran on the fast core. CheckPoker must give exactly this.
inline int RankByPlainRules(const std::vector<CardRef>& cards, std::vector<CardRef>& poker) {
    using R = PokerRule2;
    if (cards.size() < 5) return 0;
    const std::vector<CardRef> byValue = R::SortValueInList(cards);
    const std::vector<CardRef> bySuit = R::SortSuitInList(cards);
    const std::vector<CardRef> distinct = R::SortDuplicateInList(byValue);
    if (R::CheckRoyalFlush(bySuit, poker)) return 10;
    if (R::CheckStraightFlush(bySuit, poker)) return 9;
    if (R::CheckFourOfAKind(byValue, poker)) return 8;
    if (R::CheckFullHouse(byValue, poker)) return 7;
    if (R::CheckFlush(bySuit, poker)) return 6;
    if (R::CheckStraight(distinct, poker)) return 5;
    if (R::CheckThreeOfAKind(byValue, poker)) return 4;
    if (R::CheckTwoPair(byValue, poker)) return 3;
    if (R::CheckPair(byValue, poker)) return 2;
    poker = R::GetList5Card(byValue, int(byValue.size()) - 5);
    return 1;
}

// Deck index 0 to 51 (4 * (value - 2) + suit - 1) as the core reads a card.
inline HandEvaluator::Card CoreCard(int index) { return {uint8_t(2 + index / 4), uint8_t(1 + index % 4)}; }

// Calls visit(hand) with every hand of N different deck indices, each in ascending order, until visit
// returns false.
template <int N, class Visit>
void ForEveryHand(Visit visit) {
    std::array<int, N> hand;
    std::iota(hand.begin(), hand.end(), 0);
    while (visit(std::as_const(hand))) {
        int i = N - 1;
        while (i >= 0 && hand[i] == 52 - N + i) --i;
        if (i < 0) return;
        ++hand[i];
        for (int j = i + 1; j < N; ++j) hand[j] = hand[j - 1] + 1;
    }
}
