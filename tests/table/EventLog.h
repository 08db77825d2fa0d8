#pragma once
#include <string>
#include <vector>
#include "table/TableListener.h"

// A listener that writes every event as one short line, so a test can compare a hand with what it
// expects to hear: "turn 3 call 20", "acted 3 Call 20 bet 20 stack 980", "closed Preflop pot 60".
class EventLog : public TableListener {
public:
    std::vector<std::string> lines;
    std::vector<HandSettled> settlements;
    std::vector<StreetClosed> closings;

    // The lines that begin with `prefix`.
    std::vector<std::string> Only(const std::string& prefix) const;

    void OnSeatJoined(const SeatJoined& e) override;
    void OnSeatLeft(int seat) override;
    void OnHandStarted(const HandStarted& e) override;
    void OnBlindPosted(const BlindPosted& e) override;
    void OnHoleCardsDealt(const HoleCardsDealt& e) override;
    void OnTurnStarted(const TurnStarted& e) override;
    void OnSeatActed(const SeatActed& e) override;
    void OnStreetClosed(const StreetClosed& e) override;
    void OnBoardDealt(const BoardDealt& e) override;
    void OnShowdown(const std::vector<HandShown>& hands) override;
    void OnHandSettled(const HandSettled& e) override;
    void OnStackChanged(const StackChanged& e) override;
    void OnTableStopped(const std::string& reason) override;

    static std::string StreetName(Street street);
    static std::string ActionName(PlayerAction::Kind kind);
};
