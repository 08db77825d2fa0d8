#pragma once
#include <string>
#include <vector>
#include "cards/CardType.h"

// Ranks the cards a seat knows (its two hole cards plus the board so far, five to seven) into a hand
// category from 1 (high card) to 10 (royal flush), 0 when fewer than five are known, with the best five
// in the order two hands are compared by, least significant first (see HandEvaluator.h). The best five
// are the caller's own records, never copies, and the caller's list is never changed.
//
// CheckPoker runs on HandEvaluator's fast core. The other operations are the plain building blocks of
// the same rules, working on sorted copies of the cards and on windows of five adjacent cards in them;
// they expect real (non-null) records.
class PokerRule2 {
public:
    // On category 0 `poker` is left as it was. A list the game can never deal (more than seven cards, a
    // missing record, a value or suit out of range, a card twice) is logged as an error and ranks 0.
    static int CheckPoker(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    // The name of a category; "None" for 0 and for any number outside 1 to 10.
    static std::string GetBranchPoker(int i);

    // The category tests, strongest first. On success poker holds the best five; on failure it is left
    // as it was. The flushes take the suit order, the straight the distinct-value list, the others the
    // value order.
    static bool CheckRoyalFlush(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckStraightFlush(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckFourOfAKind(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckFullHouse(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckFlush(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckStraight(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckThreeOfAKind(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckTwoPair(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);
    static bool CheckPair(const std::vector<CardRef>& listCard, std::vector<CardRef>& poker);

    // Ascending by value, equal values ascending by suit.
    static std::vector<CardRef> SortValueInList(const std::vector<CardRef>& list);
    // Ascending by suit, equal suits ascending by value: each suit's cards together, lowest first.
    static std::vector<CardRef> SortSuitInList(const std::vector<CardRef>& list);
    // The first card of each value kept, in list order.
    static std::vector<CardRef> SortDuplicateInList(const std::vector<CardRef>& list);
    // 1 if c1's value is above c2's (or equal with a higher suit), -1 if below, else 0.
    static int CompareCardValue(const CardRef& c1, const CardRef& c2);
    // 1 if c1's suit is above c2's (or equal with a higher value), -1 if below, else 0.
    static int CompareCardSuit(const CardRef& c1, const CardRef& c2);
    // Exchanges the places of two records of the list, found by identity; nothing if either is absent.
    static void SwapCardInList(std::vector<CardRef>& list, const CardRef& c1, const CardRef& c2);
    // The five entries from `index` on; empty when the list holds fewer than five cards or the window
    // does not fit in it.
    static std::vector<CardRef> GetList5Card(const std::vector<CardRef>& list, int index);
    // Whether GetIndexSame finds a run.
    static bool CheckSame(const std::vector<CardRef>& list, int num);
    // Scanning a value-ordered list from its end: the start of the first run of `num` adjacent cards of
    // one value, which is the lowest of the top `num` cards of the highest such value; -1 if none.
    static int GetIndexSame(const std::vector<CardRef>& list, int num);
    static bool CheckSameSuit(const std::vector<CardRef>& list);
    // Whether five value-ordered cards make a straight; the five-high one (2, 3, 4, 5, ace) is
    // reordered to ace, 2, 3, 4, 5.
    static bool CheckStraight5(std::vector<CardRef>& list);
};
