#include "history/HandRecord.h"

int32_t HandRecord::HumanSeat() const {
    for (size_t i = 0; i < seats.size(); ++i) {
        if (seats[i].human) return int32_t(i);
    }
    return -1;
}

int64_t HandRecord::Invested(int32_t seat) const {
    int64_t total = 0;
    for (const Action& action : actions) {
        if (action.seat != seat) continue;
        total += action.act == Act::Return ? -action.amount : action.amount;
    }
    return total;
}

int64_t HandRecord::Payout(int32_t seat) const {
    int64_t total = 0;
    for (const Pot& pot : pots) {
        for (const Share& share : pot.winners) {
            if (share.seat == seat) total += share.amount;
        }
    }
    return total;
}

int64_t HandRecord::HumanNet() const {
    const int32_t human = HumanSeat();
    return human >= 0 ? Payout(human) - Invested(human) : 0;
}

bool HandRecord::Folded(int32_t seat) const {
    for (const Action& action : actions) {
        if (action.seat == seat && action.act == Act::Fold) return true;
    }
    return false;
}

bool HandRecord::WentToShowdown() const {
    int32_t stillIn = 0;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (!Folded(int32_t(i))) ++stillIn;
    }
    return stillIn > 1;
}
