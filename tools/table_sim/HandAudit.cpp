#include "HandAudit.h"
#include "profile/UserProfile.h"
#include "table/GameMoney.h"
#include "table/GamePoker.h"
#include "table/IMoney.h"
#include "table/IPlayer.h"

void HandAudit::OnHandPrepared(const GamePoker& game) {
    seats_.assign(game.listPlayer.begin(), game.listPlayer.end());
    chipsBefore_ = GameMoney::Instance()->potTotal;
    for (const IPlayer* seat : seats_) chipsBefore_ += seat->money->total;
}

bool HandAudit::OnHandSettled(const GamePoker& game, std::string& broken) const {
    int64_t chipsAfter = 0;
    for (const IPlayer* seat : seats_) {
        if (seat->money->total < 0) {
            broken = "no negative stack: a stack reads " + std::to_string(seat->money->total);
            return false;
        }
        chipsAfter += seat->money->total;
    }
    if (chipsAfter != chipsBefore_) {
        broken = "chips conserved: " + std::to_string(chipsBefore_) + " before the blinds, " +
                 std::to_string(chipsAfter) + " after the payout";
        return false;
    }
    const IPlayer* human = game.GetMainPlayer();
    if (human && UserProfile::GetMoney() != human->money->total) {
        broken = "stored balance is the human's stack: stored " + std::to_string(UserProfile::GetMoney()) +
                 ", stack " + std::to_string(human->money->total);
        return false;
    }
    return true;
}
