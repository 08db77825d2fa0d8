#pragma once
#include <vector>
#include "dialogs/BaseDialog.h"

class BalanceChart;
class Node;
class Text;

// The human's figures from the stored hands since the last reset, and the balance over the last
// CHART_HANDS hands as a chart. "Reset statistics" asks first, then only moves the start of the
// figures: the hands stay in the history.
class StatisticsDialog : public BaseDialog {
public:
    static constexpr int CHART_HANDS = 500;
    // The order of the figures' value texts in `values`.
    enum Figure { HANDS, WON, NET, BIGGEST_POT, BEST_HAND, VPIP, PFR, AGGRESSION, SHOWDOWN, WON_SHOWDOWN, FIGURES };

    std::vector<Text*> values;  // FIGURES of them
    Text* stakesText = nullptr;
    BalanceChart* chart = nullptr;
    Node* confirmPanel = nullptr;

    // Each opening reads the history again.
    void OnEnable() override;
    void OnResetPressed();
    void OnConfirmResetPressed();
    void OnCancelResetPressed();

private:
    void ShowFigures();
};
