#include "history_view/StatisticsDialog.h"

#include <cstdio>
#include "history/HandHistory.h"
#include "history/HistoryText.h"
#include "history_view/BalanceChart.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", share * 100);
    return text;
}

std::string Factor(double factor) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", factor);
    return text;
}

}  // namespace

void StatisticsDialog::OnEnable() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
    ShowFigures();
}

void StatisticsDialog::ShowFigures() {
    HandStore& store = HandHistory::Store();
    const HandStatistics s = store.Statistics();
    const std::string texts[FIGURES] = {
        HistoryText::Chips(s.hands),
        HistoryText::Chips(s.handsWon),
        HistoryText::Net(s.net),
        HistoryText::Chips(s.biggestPot),
        s.bestHand.empty() ? "-" : s.bestHand,
        Percent(s.Vpip()),
        Percent(s.Pfr()),
        Factor(s.AggressionFactor()),
        Percent(s.WentToShowdownRate()),
        Percent(s.WonAtShowdownRate()),
    };
    for (size_t i = 0; i < values.size() && i < size_t(FIGURES); ++i) values[i]->SetText(texts[i]);
    std::string stakes;
    for (const HandStatistics::Stake& stake : s.stakes) {
        stakes += (stakes.empty() ? "" : "   ") + HistoryText::Stakes(stake.smallBlind, stake.bigBlind) + ": " +
                  HistoryText::Net(stake.net) + " in " + HistoryText::Chips(stake.hands);
    }
    if (stakesText != nullptr) stakesText->SetText(stakes.empty() ? "No hands yet" : stakes);
    if (chart != nullptr) chart->SetBalances(store.Balances(CHART_HANDS));
}

void StatisticsDialog::OnResetPressed() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(true);
}

void StatisticsDialog::OnConfirmResetPressed() {
    std::string why;
    if (!HandHistory::Store().ResetStatistics(why)) Log::Error("the statistics could not be reset: " + why);
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
    ShowFigures();
}

void StatisticsDialog::OnCancelResetPressed() {
    if (confirmPanel != nullptr) confirmPanel->SetActive(false);
}
