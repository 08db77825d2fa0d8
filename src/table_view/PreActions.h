#pragma once
#include <cstdint>
#include <optional>
#include "table/PlayerAction.h"

// What the human ticks while the others act, played the moment the human's turn comes if it still
// applies: "Check/Fold" checks when that is free and folds facing a bet, "Check" only checks, "Call any"
// calls whatever the bet (or checks), "Call 250" calls only that amount. A tick that no longer applies
// does nothing and the panel opens as usual. At most one is ticked; each street and each hand starts
// with none.
class PreActions {
public:
    enum class Kind { None, CheckFold, Check, CallAny, CallAmount };
    static constexpr Kind TOGGLES[] = {Kind::CheckFold, Kind::Check, Kind::CallAny, Kind::CallAmount};

    Kind Ticked() const { return ticked_; }
    // The amount a ticked "Call 250" calls.
    int64_t CallAmount() const { return callAmount_; }

    // Whether the toggle can be ticked while `toCall` chips face the human: "Check" only when nothing
    // does, "Call 250" only when something does.
    static bool Offers(Kind kind, int64_t toCall);
    // Ticks `kind`, or clears it when it is the one ticked; a toggle not offered is refused.
    void Toggle(Kind kind, int64_t toCall);
    // Another seat acted: a bet clears a ticked "Check", and a changed bet a ticked "Call 250".
    void OnFacing(int64_t toCall);
    void Clear();
    // At the human's turn: the action the tick plays, if it still applies. The tick is gone either way.
    std::optional<PlayerAction> TakeFor(int64_t toCall);

private:
    Kind ticked_ = Kind::None;
    int64_t callAmount_ = 0;
};
