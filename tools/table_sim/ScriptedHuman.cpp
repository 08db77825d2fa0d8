#include "ScriptedHuman.h"
#include "table/GameMoney.h"
#include "table/GamePoker.h"
#include "table/IMoney.h"
#include "table/IPlayer.h"

namespace {
// Out of 20 turns: folds, raises and all-ins; the rest check or call.
constexpr int FOLDS = 4;
constexpr int RAISES = 4;
constexpr int ALL_INS = 1;
constexpr int DOUBLE_PRESS_ODDS = 5;
}  // namespace

void ScriptedHuman::Choose(IPlayer& human) {
    const int roll = Roll(20);
    if (roll < FOLDS) {
        human.Fold();
    } else if (roll < FOLDS + RAISES) {
        const int64_t smallBlind = GameMoney::Instance()->smallBlind;
        human.Raise(smallBlind * (1 + Roll(12)) - human.money->bet);
    } else if (roll < FOLDS + RAISES + ALL_INS) {
        human.RaiseAll();
    } else {
        human.CallOrCheck();
    }
}

bool ScriptedHuman::Act(GamePoker& game, IPlayer& human, std::string& broken) {
    if (human.state != IPlayer::State::OnTurn) return true;
    Choose(human);
    if (Roll(DOUBLE_PRESS_ODDS) != 0) return true;
    const IPlayer::State state = human.state;
    const int64_t total = human.money->total;
    const int32_t turn = game.iPlayer;
    const int32_t stage = game.turnGame;
    if (Roll(2) == 0) human.CallOrCheck();
    else game.CheckAndNextPlayer();
    if (human.state == state && human.money->total == total && game.iPlayer == turn && game.turnGame == stage) return true;
    broken = "a turn ended twice: a second press or report moved play on";
    return false;
}
