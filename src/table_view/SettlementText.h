#pragma once
#include <string>
#include <vector>
#include "table/TableListener.h"

// The banner's words for how a hand ended: the winning hand in full ("Full house, Queens over Sixes"),
// who shared a split pot and for how much ("Split pot: Mia and Player, 30 each"), who won which pot
// when there were side pots ("Main pot 3,000 to Anna; side pot 4,000 to Player"), or "All surrendered"
// when the others folded and nothing was shown.
class SettlementText {
public:
    // `names` by seat.
    static std::string For(const TableListener::HandSettled& settled, const std::vector<std::string>& names);

private:
    static std::string WinningHand(const TableListener::HandSettled& settled, int seat);
    static std::string SplitPot(const TableListener::HandSettled& settled, const std::vector<std::string>& names);
    static std::string EachPot(const TableListener::HandSettled& settled, const std::vector<std::string>& names);
};
