#include <gtest/gtest.h>
#include "platform/Random.h"
#include "platform/Text.h"
#include "table_view/TableFixture.h"
#include "table_view/SeatView.h"

namespace {
class SeatActions : public TableTest {
protected:
    // A bot holding the turn, with the street set up as a case needs it.
    IPlayer* BotOnTurn(int64_t betInRound, int64_t bet, int64_t total) {
        IPlayer* holder = nullptr;
        RunUntil([&] {
            holder = TurnHolder();
            return holder && !holder->isPlayer;
        });
        if (!holder) return nullptr;
        holder->money->SetBet(bet);
        Pot().betInRound = betInRound;
        holder->money->SetTotal(total);
        return holder;
    }
};

struct ActionCase {
    const char* name;
    int64_t betInRound, bet, total;
    void (*act)(IPlayer&);
    IPlayer::State state;
    const char* word;
    int64_t totalAfter, betAfter, betInRoundAfter;
};

using S = IPlayer::State;
void Call(IPlayer& p) { p.Call(); }
void CallOrCheck(IPlayer& p) { p.CallOrCheck(); }
void RaiseTwoBlinds(IPlayer& p) { p.Raise(2 * GameMoney::Instance()->smallBlind); }
void RaiseTo(IPlayer& p) { p.Raise(400); }
void RaiseAll(IPlayer& p) { p.RaiseAll(); }

const ActionCase ACTION_CASES[] = {
    {"a call of the whole stack is all in", 500, 0, 500, Call, S::AllIn, "AllIn", 0, 500, 500},
    {"a call of one chip less than the stack", 500, 0, 501, Call, S::Call, "Call", 1, 500, 500},
    {"nothing to call checks", 100, 100, 1000, CallOrCheck, S::Check, "Check", 1000, 100, 100},
    {"something to call calls it", 100, 50, 1000, CallOrCheck, S::Call, "Call", 950, 100, 100},
    {"a raise comes on top of the street bet", 100, 100, 5000, RaiseTwoBlinds, S::Raise, "Raise", 4800, 300, 300},
    {"a raise needing the whole stack is all in", 100, 0, 500, RaiseTo, S::RaiseAll, "AllIn", 0, 500, 500},
    {"all in as a raise", 100, 0, 700, RaiseAll, S::RaiseAll, "AllIn", 0, 700, 700},
};

class SeatActionCases : public SeatActions, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(SeatActionCases, MoveChipsSetTheStateAndShowTheWord) {
    const ActionCase& c = GetParam();
    smallBlind = 50;
    balance = 100000;
    OpenTable();
    IPlayer* bot = BotOnTurn(c.betInRound, c.bet, c.total);
    ASSERT_NE(bot, nullptr);
    c.act(*bot);
    EXPECT_EQ(bot->state, c.state) << c.name;
    EXPECT_EQ(bot->avatar->statusText->GetText(), c.word) << c.name;
    EXPECT_EQ(bot->money->total, c.totalAfter) << c.name;
    EXPECT_EQ(bot->money->bet, c.betAfter) << c.name;
    EXPECT_EQ(Pot().betInRound, c.betInRoundAfter) << c.name;
    if (c.totalAfter == 0) {
        EXPECT_EQ(bot->money->pot, c.betAfter) << "an empty stack records its street bet";
    }
    EXPECT_FALSE(bot->avatar->onWait) << "the action ended the turn";
}

INSTANTIATE_TEST_SUITE_P(SeatActions, SeatActionCases, ::testing::ValuesIn(ACTION_CASES));
}  // namespace

TEST_F(SeatActions, EveryChangeOfTheHumansStackIsStoredAtOnce) {
    balance = 1000;
    OpenTable();
    IMoney* stack = Human()->money;
    stack->AddBet(200);
    EXPECT_EQ(UserProfile::GetMoney(), 800);
    Human()->AddMoney(450);
    EXPECT_EQ(UserProfile::GetMoney(), 1250);
}

TEST_F(SeatActions, ABetLargerThanTheStackIsCutToTheStack) {
    balance = 1000;
    OpenTable();
    LogCapture log;
    Human()->money->AddBet(5000);
    EXPECT_EQ(Human()->money->total, 0);
    EXPECT_EQ(Human()->money->bet, 1000);
    EXPECT_EQ(UserProfile::GetMoney(), 0);
    EXPECT_TRUE(log.ContainsError("was cut to what the stack holds"));
}

TEST_F(SeatActions, ABotSitsDownWithEightyTo249SmallBlinds) {
    OpenTable();
    // Seats come and go here without a hand being dealt.
    Game().CancelWaits();
    for (int join = 0; join < 20; ++join) {
        for (IPlayer* player : Game().listPlayer) {
            if (player->isPlayer) continue;
            EXPECT_EQ(player->money->total % smallBlind, 0);
            EXPECT_GE(player->money->total, 80 * smallBlind);
            EXPECT_LE(player->money->total, 249 * smallBlind);
        }
        IPlayer* bot = At(1);
        Manager().LeaveGame(bot);
        Manager().SpawnPlayer();
        Game().GetPlayers();
        Tick();
    }
}

// A seat acts only while it holds the turn; a report that does not come from the action of the seat
// holding the turn is ignored. Neither moves the turn.
TEST_F(SeatActions, ATurnEndsExactlyOnce) {
    OpenTable();
    KeepSeats(4, 0);
    IPlayer* first = WaitForTurn();
    ASSERT_EQ(first, At(3));

    LogCapture log;
    Game().CheckAndNextPlayer();
    EXPECT_EQ(first->state, IPlayer::State::OnTurn) << "a stray report while the seat thinks is ignored";
    EXPECT_EQ(Game().iPlayer, 3);

    first->CallOrCheck();
    IPlayer* second = TurnHolder();
    ASSERT_EQ(second, At(0));
    const int64_t total = first->money->total;
    first->Fold();
    first->CallOrCheck();
    Game().CheckAndNextPlayer();
    EXPECT_EQ(first->state, IPlayer::State::Call);
    EXPECT_EQ(first->money->total, total) << "no chips move on a second action";
    EXPECT_EQ(TurnHolder(), second) << "the turn did not move on again";
    EXPECT_EQ(Game().iPlayer, 0);
    EXPECT_TRUE(log.ContainsError("does not hold the turn"));
    EXPECT_TRUE(log.ContainsError("turn report"));
}

TEST_F(SeatActions, TheHumanFoldsByItselfAfterTenSecondsAndALateActionIsRefused) {
    OpenTable();
    KeepSeats(4, 1);
    ASSERT_EQ(WaitForTurn(), Human()) << "with the button on seat 1 the human is first";
    Advance(9.9f);
    EXPECT_EQ(Human()->state, IPlayer::State::OnTurn);
    Advance(0.2f);
    EXPECT_EQ(Human()->state, IPlayer::State::Fold);
    EXPECT_EQ(Human()->avatar->statusText->GetText(), "Fold");
    IPlayer* next = TurnHolder();
    ASSERT_EQ(next, At(1)) << "the turn moved on";
    const int64_t total = Human()->money->total;
    Human()->CallOrCheck();
    EXPECT_EQ(Human()->state, IPlayer::State::Fold);
    EXPECT_EQ(Human()->money->total, total);
    EXPECT_EQ(TurnHolder(), next);
}

// A player who stepped away must not lose a free hand: the big blind's clock running out with nothing
// to call checks, and the hand goes on to the flop.
TEST_F(SeatActions, TheHumansClockRunningOutChecksWhenThatIsFree) {
    OpenTable();
    KeepSeats(3, 1);
    Play(At(1), Calls);
    Play(At(2), Calls);
    ASSERT_EQ(WaitForTurn(), Human()) << "the human holds the big blind";
    Advance(10.1f);
    EXPECT_EQ(Human()->state, IPlayer::State::Check);
    EXPECT_EQ(Human()->avatar->statusText->GetText(), "Check");
    IPlayer* next = WaitForTurn();
    EXPECT_EQ(Game().turnGame, GamePoker::FLOP);
    EXPECT_EQ(next, At(2));
}

// The draws of one decision come in a fixed order (k, then r, then a raise's size and its all-in
// draw), so with the same seed the decision can be foretold.
TEST_F(SeatActions, ABotsDecisionFollowsItsRandomDrawsInOrder) {
    balance = 100000;
    OpenTable();
    int raises = 0, calls = 0, folds = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        IPlayer* bot = BotOnTurn(100, 20, 100000);
        ASSERT_NE(bot, nullptr);
        const bool pair = seed % 2 == 0;
        PokerNew* hand = bot->myPoker;
        hand->hand = 0;
        hand->listCard[0]->CARD = MakeCard(pair ? "9_1" : "7_1");
        hand->listCard[1]->CARD = MakeCard(pair ? "9_2" : "2_2");

        Random::Seed(seed);
        const int k = pair ? Random::Range(4, 6) : Random::Range(7, 10);
        const bool r0 = Random::Range(0, k) == 0;
        const int64_t blinds = Random::Range(1, 10);
        const bool wholeStack = Random::Range(0, 50) == 0;
        Random::Seed(seed);
        bot->AI();

        if (!r0) {
            EXPECT_EQ(bot->state, S::Call);
            ++calls;
        } else if (!pair) {
            EXPECT_EQ(bot->state, S::Fold);
            ++folds;
        } else if (!wholeStack && !Game().CheckRaiseAll()) {
            EXPECT_EQ(bot->state, S::Raise);
            EXPECT_EQ(bot->money->bet, 20 + 100 + blinds * smallBlind);
            ++raises;
        }
    }
    EXPECT_GT(calls, 0);
    EXPECT_GT(folds + raises, 0);
}
