#include "ScriptedHuman.h"
#include "table/HandController.h"

namespace {
// What a refused command must leave as it was.
struct Snapshot {
    int turn;
    int64_t highest;
    int64_t stack;
    int64_t streetBet;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const HandController& table, int seat) {
    return {table.TurnSeat(), table.Pot().HighestBet(), table.At(seat).stack.Stack(), table.At(seat).stack.StreetBet()};
}
}  // namespace

bool ScriptedHuman::Act(HandController& table, int seat, std::string& broken) {
    if (Roll(8) == 0 && !TryRefused(table, seat, broken)) return false;
    Choose(table, seat);
    return true;
}

bool ScriptedHuman::TryRefused(HandController& table, int seat, std::string& broken) {
    const Snapshot before = Take(table, seat);
    const auto turn = table.TurnFor(seat);
    const int other = (seat + 1 + Roll(table.SeatCount() - 1)) % table.SeatCount();
    bool refused = true;
    switch (Roll(3)) {
        case 0: refused = !table.Act(other, PlayerAction::Call()); break;
        case 1:
            if (turn.toCall > 0) refused = !table.Act(seat, PlayerAction::Check());
            break;
        default:
            if (turn.minRaiseTo - 1 > turn.toCall && turn.minRaiseTo < turn.maxRaiseTo)
                refused = !table.Act(seat, PlayerAction::RaiseTo(turn.minRaiseTo - 1));
            break;
    }
    if (refused && Take(table, seat) == before) return true;
    broken = refused ? "a refused command changed the table" : "the table accepted a command it must refuse";
    return false;
}

void ScriptedHuman::Choose(HandController& table, int seat) {
    const auto turn = table.TurnFor(seat);
    switch (Roll(12)) {
        case 0: table.TimeOut(seat); break;
        case 1: table.Act(seat, PlayerAction::Fold()); break;
        case 2: table.Act(seat, PlayerAction::AllIn()); break;
        case 3:
        case 4: {
            const int64_t span = turn.maxRaiseTo - turn.minRaiseTo;
            const int64_t extra = span > 0 ? std::uniform_int_distribution<int64_t>(0, span)(random_) : 0;
            table.Act(seat, PlayerAction::RaiseTo(turn.minRaiseTo + extra));
            break;
        }
        default: table.Act(seat, turn.toCall > 0 ? PlayerAction::Call() : PlayerAction::Check()); break;
    }
}
