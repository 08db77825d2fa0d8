#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "table_view/PreActions.h"

namespace {

using Kind = PreActions::Kind;

std::string Played(const std::optional<PlayerAction>& action) {
    if (!action) return "nothing";
    switch (action->kind) {
        case PlayerAction::Kind::Fold: return "fold";
        case PlayerAction::Kind::Check: return "check";
        case PlayerAction::Kind::Call: return "call";
        default: return "raise";
    }
}

struct Case {
    const char* spot;
    Kind tick;
    int64_t toCallWhenTicked;
    std::vector<int64_t> betsWhileWaiting;  // the amount to call after each seat that acts before the human
    int64_t toCallAtTurn;
    const char* played;
};

const Case CASES[] = {
    {"check/fold, nobody bets", Kind::CheckFold, 0, {0, 0}, 0, "check"},
    {"check/fold, a bet comes", Kind::CheckFold, 0, {0, 40}, 40, "fold"},
    {"check/fold facing a bet already", Kind::CheckFold, 20, {20}, 20, "fold"},
    {"check, nobody bets", Kind::Check, 0, {0}, 0, "check"},
    {"check, a bet comes", Kind::Check, 0, {40, 40}, 40, "nothing"},
    {"check, a bet comes and the turn is free again", Kind::Check, 0, {40}, 0, "nothing"},
    {"call any, nobody bets", Kind::CallAny, 0, {0}, 0, "check"},
    {"call any, a bet comes", Kind::CallAny, 0, {40}, 40, "call"},
    {"call any, raised again", Kind::CallAny, 20, {60, 180}, 180, "call"},
    {"call 20, still 20", Kind::CallAmount, 20, {20, 20}, 20, "call"},
    {"call 20, raised to 60", Kind::CallAmount, 20, {60}, 60, "nothing"},
    {"call 20, raised and the raise is gone again", Kind::CallAmount, 20, {60, 20}, 20, "nothing"},
    {"nothing ticked", Kind::None, 20, {}, 20, "nothing"},
};

TEST(PreActions, EachTickPlaysAtTheTurnOnlyWhileItStillApplies) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.spot);
        PreActions pre;
        pre.Toggle(c.tick, c.toCallWhenTicked);
        for (int64_t toCall : c.betsWhileWaiting) pre.OnFacing(toCall);
        EXPECT_EQ(Played(pre.TakeFor(c.toCallAtTurn)), c.played);
        EXPECT_EQ(pre.Ticked(), Kind::None) << "a tick plays once";
    }
}

TEST(PreActions, OneTickAtATimeAndOnlyWhereItCanApply) {
    PreActions pre;
    pre.Toggle(Kind::Check, 0);
    pre.Toggle(Kind::CallAny, 0);
    EXPECT_EQ(pre.Ticked(), Kind::CallAny) << "a second tick replaces the first";
    pre.Toggle(Kind::CallAny, 0);
    EXPECT_EQ(pre.Ticked(), Kind::None) << "ticking the ticked one clears it";
    pre.Toggle(Kind::CallAmount, 0);
    EXPECT_EQ(pre.Ticked(), Kind::None) << "nothing to call";
    pre.Toggle(Kind::Check, 250);
    EXPECT_EQ(pre.Ticked(), Kind::None) << "a bet faces the human";
    pre.Toggle(Kind::CallAmount, 250);
    EXPECT_EQ(pre.Ticked(), Kind::CallAmount);
    EXPECT_EQ(pre.CallAmount(), 250);
    pre.Clear();
    EXPECT_EQ(pre.Ticked(), Kind::None) << "a new street or hand starts with none";
}

}  // namespace
