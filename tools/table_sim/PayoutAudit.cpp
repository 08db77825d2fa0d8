#include "PayoutAudit.h"
#include <algorithm>
#include "ReferenceRanking.h"

PayoutAudit::PayoutAudit(int seatCount) : seats_(static_cast<size_t>(seatCount)) {}

void PayoutAudit::OnHandStarted(const HandStarted& e) {
    for (SeatRecord& seat : seats_) seat = SeatRecord{};
    for (int seat : e.seats) seats_.at(static_cast<size_t>(seat)).dealtIn = true;
    board_.clear();
    button_ = e.button;
    handNumber_ = e.handNumber;
}

void PayoutAudit::OnBlindPosted(const BlindPosted& e) { seats_.at(static_cast<size_t>(e.seat)).putIn += e.amount; }

void PayoutAudit::OnHoleCardsDealt(const HoleCardsDealt& e) { seats_.at(static_cast<size_t>(e.seat)).hole = e.cards; }

void PayoutAudit::OnSeatActed(const SeatActed& e) {
    SeatRecord& seat = seats_.at(static_cast<size_t>(e.seat));
    seat.putIn += e.amount;
    if (e.action == PlayerAction::Kind::Fold) seat.folded = true;
}

void PayoutAudit::OnStreetClosed(const StreetClosed& e) {
    if (e.returned > 0) seats_.at(static_cast<size_t>(e.returnedSeat)).putIn -= e.returned;
}

void PayoutAudit::OnBoardDealt(const BoardDealt& e) { board_ = e.board; }

uint64_t PayoutAudit::ScoreOf(int seat) const {
    std::vector<CardRef> cards(seats_[seat].hole.begin(), seats_[seat].hole.end());
    cards.insert(cards.end(), board_.begin(), board_.end());
    return cards.size() >= 5 ? ReferenceRanking::Score(cards) : 0;
}

// Pot by pot, from the smallest amount a seat still in put in: every seat's chips up to that amount
// (beyond the previous one) make the pot, and the seats still in that reached it may win it. Folded
// chips above the last such amount belong to the last pot.
std::vector<int64_t> PayoutAudit::ExpectedPayouts() {
    for (size_t i = 0; i < seats_.size(); ++i)
        if (seats_[i].dealtIn && !seats_[i].folded) seats_[i].score = ScoreOf(static_cast<int>(i));
    std::vector<int64_t> levels;
    for (const SeatRecord& seat : seats_)
        if (seat.dealtIn && !seat.folded) levels.push_back(seat.putIn);
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<int64_t> paid(seats_.size(), 0);
    int64_t previous = 0;
    for (size_t k = 0; k < levels.size(); ++k) {
        const int64_t level = k + 1 == levels.size() ? INT64_MAX : levels[k];
        int64_t pot = 0;
        std::vector<int> eligible;
        for (int i = 0; i < static_cast<int>(seats_.size()); ++i) {
            const SeatRecord& seat = seats_[i];
            pot += std::max<int64_t>(0, std::min(seat.putIn, level) - previous);
            if (seat.dealtIn && !seat.folded && seat.putIn >= levels[k]) eligible.push_back(i);
        }
        previous = levels[k];
        if (k > 0 && pot > 0) ++sidePots_;
        if (pot > 0) SharePot(pot, eligible, paid);
    }
    return paid;
}

void PayoutAudit::SharePot(int64_t pot, const std::vector<int>& eligible, std::vector<int64_t>& paid) {
    uint64_t best = 0;
    std::vector<int> winners;
    for (int seat : eligible) {
        const uint64_t score = seats_[seat].score;
        if (winners.empty() || score > best) {
            best = score;
            winners = {seat};
        } else if (score == best) {
            winners.push_back(seat);
        }
    }
    if (winners.size() > 1) ++splitPots_;
    const auto count = static_cast<int64_t>(winners.size());
    for (int seat : winners) paid[seat] += pot / count;
    int64_t odd = pot % count;
    const int n = static_cast<int>(seats_.size());
    for (int step = 1; odd > 0 && step <= n; ++step) {
        const int seat = (button_ + step) % n;
        if (std::find(winners.begin(), winners.end(), seat) == winners.end()) continue;
        ++paid[seat];
        --odd;
    }
}

void PayoutAudit::OnHandSettled(const HandSettled& e) {
    const std::vector<int64_t> expected = ExpectedPayouts();
    std::vector<int64_t> actual(seats_.size(), 0);
    for (const Payout& payout : e.payouts) actual.at(static_cast<size_t>(payout.seat)) += payout.amount;
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (!seats_[i].dealtIn) continue;
        ++payoutsChecked_;
        if (actual[i] != expected[i])
            Fault("hand " + std::to_string(handNumber_) + ": seat " + std::to_string(i) + " was paid " +
                  std::to_string(actual[i]) + ", the audit makes it " + std::to_string(expected[i]));
    }
}

void PayoutAudit::Fault(const std::string& what) {
    ++faults_;
    if (firstFault_.empty()) firstFault_ = "payout: " + what;
}
