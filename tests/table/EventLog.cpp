#include "EventLog.h"

namespace {
std::string N(int64_t value) { return std::to_string(value); }
}  // namespace

std::vector<std::string> EventLog::Only(const std::string& prefix) const {
    std::vector<std::string> picked;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    return picked;
}

std::string EventLog::StreetName(Street street) {
    static const char* const names[] = {"Preflop", "Flop", "Turn", "River"};
    return names[static_cast<int>(street)];
}

std::string EventLog::ActionName(PlayerAction::Kind kind) {
    static const char* const names[] = {"Fold", "Check", "Call", "Raise", "AllIn"};
    return names[static_cast<int>(kind)];
}

void EventLog::OnSeatJoined(const SeatJoined& e) { lines.push_back("joined " + N(e.seat) + " " + e.name); }
void EventLog::OnSeatLeft(int seat) { lines.push_back("left " + N(seat)); }
void EventLog::OnHandStarted(const HandStarted& e) {
    lines.push_back("hand " + N(e.handNumber) + " button " + N(e.button) + " blinds " + N(e.smallBlindSeat) + " " +
                    N(e.bigBlindSeat));
}
void EventLog::OnBlindPosted(const BlindPosted& e) {
    lines.push_back("blind " + N(e.seat) + " " + N(e.amount) + (e.allIn ? " allin" : ""));
}
void EventLog::OnHoleCardsDealt(const HoleCardsDealt& e) {
    lines.push_back("dealt " + N(e.seat) + " " + e.cards[0]->id + " " + e.cards[1]->id);
}
void EventLog::OnTurnStarted(const TurnStarted& e) { lines.push_back("turn " + N(e.seat) + " call " + N(e.toCall)); }
void EventLog::OnSeatActed(const SeatActed& e) {
    lines.push_back("acted " + N(e.seat) + " " + ActionName(e.action) + " " + N(e.amount) + " bet " + N(e.streetBet) +
                    " stack " + N(e.stack) + (e.timedOut ? " timeout" : ""));
}
void EventLog::OnStreetClosed(const StreetClosed& e) {
    closings.push_back(e);
    lines.push_back("closed " + StreetName(e.street) + " pot " + N(e.potTotal) +
                    (e.returned > 0 ? " back " + N(e.returnedSeat) + " " + N(e.returned) : ""));
}
void EventLog::OnBoardDealt(const BoardDealt& e) {
    std::string line = "board " + StreetName(e.street);
    for (const CardRef& card : e.cards) line.append(" ").append(card->id);
    lines.push_back(line);
}
void EventLog::OnShowdown(const std::vector<HandShown>& hands) {
    std::string line = "showdown";
    for (const HandShown& hand : hands) line.append(" ").append(N(hand.seat)).append(":").append(hand.name);
    lines.push_back(line);
}
void EventLog::OnHandSettled(const HandSettled& e) {
    settlements.push_back(e);
    std::string line = "settled";
    for (const Payout& payout : e.payouts) line.append(" ").append(N(payout.seat)).append("+").append(N(payout.amount));
    lines.push_back(line);
}
void EventLog::OnStackChanged(const StackChanged& e) {
    lines.push_back("stack " + N(e.seat) + " " + N(e.delta) + " = " + N(e.stack));
}
void EventLog::OnTableStopped(const std::string& reason) { lines.push_back("stopped " + reason); }
