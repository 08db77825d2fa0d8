#include "TableSim.h"
#include <iterator>
#include "dialogs/RatePanel.h"
#include "lobby/HomeScreen.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "profile/UserProfile.h"
#include "SimOptions.h"
#include "table/GamePoker.h"
#include "table/JoinGameHelper.h"
#include "table_view/PlayScreen.h"
#include "table_view/UIController.h"

namespace {
// Large steps, far above a frame, still well below every wait of the table (0.5 s and more).
constexpr float STEP_SECONDS = 0.25f;
// A visit brings a balance of this many small blinds.
constexpr int64_t VISIT_BLINDS = 150;
// A table that settles no hand in this much game time has stalled.
constexpr double STALL_SECONDS = 600;
}  // namespace

TableSim::TableSim(const SimOptions& options)
    : wanted_(options.hands), human_(options.seed), stakes_(options.seed ^ 0x5eedu) {}

void TableSim::OpenTable(Engine& engine) {
    const auto& offered = HomeScreen::STAKES;  // the lobby's tables
    const int32_t stake = offered[std::uniform_int_distribution<size_t>(0, std::size(offered) - 1)(stakes_)];
    JoinGameHelper::smallBlind = stake;
    UserProfile::SetMoney(VISIT_BLINDS * stake);
    engine.LoadScreen(PlayScreen::NAME);
    handOpen_ = false;
    lastSettled_ = engine.GameTime();
    ++visits_;
}

bool TableSim::Run(Engine& engine, std::string& broken) {
    OpenTable(engine);
    while (hands_ < wanted_)
        if (!Step(engine, broken)) return false;
    return true;
}

bool TableSim::Step(Engine& engine, std::string& broken) {
    engine.Tick(STEP_SECONDS);
    GamePoker* game = GamePoker::Instance();
    if (!game) return true;
    if (game->onStart) {
        audit_.OnHandPrepared(*game);
        handOpen_ = true;
    }
    if (IPlayer* human = game->GetMainPlayer(); human && !human_.Act(*game, *human, broken)) return false;
    if (handOpen_ && !game->listWin.empty()) {
        handOpen_ = false;
        ++hands_;
        lastSettled_ = engine.GameTime();
        if (!audit_.OnHandSettled(*game, broken)) return false;
    }
    UIController* ui = UIController::Instance();
    // The player closes the rate prompt without rating; the table goes on once it has shut.
    if (ui->ratePanel && ui->ratePanel->IsShown() && !ui->ratePanel->IsClosing()) ui->ratePanel->ClickCloseDialog();
    if (ui->notifiPanel->ActiveSelf()) {
        OpenTable(engine);
        return true;
    }
    if (engine.GameTime() - lastSettled_ > STALL_SECONDS) {
        broken = "the table keeps dealing: no hand settled in " + std::to_string(STALL_SECONDS) + " s";
        return false;
    }
    return true;
}
