#include "cards/MadeHand.h"
#include <algorithm>
#include <map>
#include "cards/HandEvaluator.h"
#include "cards/HandName.h"
#include "cards/PokerRule2.h"

namespace {

// Fewer cards than a full hand: only groups of one rank count. The cards are ordered weakest first as
// the evaluator orders a best five, kickers before the group.
MadeHand OfFewCards(const std::vector<CardRef>& known) {
    std::map<int, int> count;
    for (const CardRef& card : known) ++count[card->value];
    MadeHand made{HandEvaluator::HIGH_CARD, known};
    std::sort(made.cards.begin(), made.cards.end(), [&](const CardRef& a, const CardRef& b) {
        return std::pair(count[a->value], a->value) < std::pair(count[b->value], b->value);
    });
    int pairs = 0, largest = 0;
    for (const auto& [value, cards] : count) {
        pairs += cards == 2;
        largest = std::max(largest, cards);
    }
    if (largest == 4) made.category = HandEvaluator::FOUR_OF_A_KIND;
    else if (largest == 3) made.category = HandEvaluator::THREE_OF_A_KIND;
    else if (pairs == 2) made.category = HandEvaluator::TWO_PAIRS;
    else if (pairs == 1) made.category = HandEvaluator::PAIR;
    return made;
}

}  // namespace

MadeHand MadeHand::Of(const std::vector<CardRef>& known) {
    const bool anyMissing = std::any_of(known.begin(), known.end(), [](const CardRef& card) { return !card; });
    if (known.empty() || anyMissing) return {};
    if (known.size() < size_t(HandEvaluator::MIN_CARDS)) return OfFewCards(known);
    MadeHand made;
    made.category = PokerRule2::CheckPoker(known, made.cards);
    return made;
}

std::string MadeHand::Name() const { return HandName::Of(category, cards); }
