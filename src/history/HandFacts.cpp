#include "history/HandFacts.h"

#include <cctype>
#include "history/PokerStarsHandName.h"

namespace {

using Act = HandRecord::Act;
using Street = HandRecord::Street;

bool IsAggressive(Act act) { return act == Act::Bet || act == Act::Raise; }

void CountActions(const HandRecord& hand, int32_t human, HandFacts& facts) {
    for (const HandRecord::Action& action : hand.actions) {
        if (action.seat != human) continue;
        if (action.street == Street::Preflop) {
            facts.voluntarilyPutIn |= action.act == Act::Call || IsAggressive(action.act);
            facts.raisedPreflop |= IsAggressive(action.act);
        } else if (IsAggressive(action.act)) {
            ++facts.betsAndRaises;
        } else if (action.act == Act::Call) {
            ++facts.calls;
        }
    }
}

bool FoldedBeforeFlop(const HandRecord& hand, int32_t human) {
    for (const HandRecord::Action& action : hand.actions) {
        if (action.seat == human && action.act == Act::Fold) return action.street == Street::Preflop;
    }
    return false;
}

// "a full house, Kings full of Sevens" reads as "Full house, Kings full of Sevens" on its own line.
std::string AsTitle(std::string name) {
    if (name.rfind("a ", 0) == 0) name = name.substr(2);
    if (!name.empty()) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void FindBestHand(const HandRecord& hand, int32_t human, HandFacts& facts) {
    const HandRecord::Seat& seat = hand.seats[size_t(human)];
    if (hand.Folded(human) || seat.cards.size() != 2 || hand.board.size() < 3) return;
    std::vector<std::string> cards = seat.cards;
    cards.insert(cards.end(), hand.board.begin(), hand.board.end());
    const auto strength = ShownHandRank::Of(cards);
    if (!strength) return;
    facts.bestHandKey = strength->Key();
    facts.bestHandName = AsTitle(PokerStarsHandName::Of(*strength));
}

}  // namespace

HandFacts HandFacts::Of(const HandRecord& hand) {
    HandFacts facts;
    const int32_t human = hand.HumanSeat();
    if (human < 0) return facts;
    const HandRecord::Seat& seat = hand.seats[size_t(human)];
    CountActions(hand, human, facts);
    facts.sawFlop = hand.board.size() >= 3 && !FoldedBeforeFlop(hand, human);
    facts.wentToShowdown = !hand.Folded(human) && hand.WentToShowdown();
    facts.payout = hand.Payout(human);
    facts.won = facts.payout > 0;
    facts.wonAtShowdown = facts.wentToShowdown && facts.won;
    facts.stackAfter = seat.stack + hand.HumanNet();
    FindBestHand(hand, human, facts);
    return facts;
}
