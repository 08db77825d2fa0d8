#pragma once
#include <vector>
#include "dialogs/BaseDialog.h"
#include "platform/Color.h"
#include "history/HandSummary.h"

class Button;
class HandDetailDialog;
class StatisticsDialog;
class Text;

// The list of the hands the human played, newest first, a page at a time: time, stakes, the human's
// cards, the board and the result in green or red. A row opens the hand; Export writes the page, or
// every stored hand, to the data folder in both formats poker tools read, and says where.
class HistoryDialog : public BaseDialog {
public:
    static constexpr int ROWS = 8;
    static constexpr Color WON{0.35f, 0.85f, 0.4f, 1};
    static constexpr Color LOST{0.95f, 0.38f, 0.32f, 1};

    struct Row {
        Button* button = nullptr;
        Text* when = nullptr;
        Text* stakes = nullptr;
        Text* cards = nullptr;
        Text* board = nullptr;
        Text* net = nullptr;
    };
    std::vector<Row> rows;
    Text* pageText = nullptr;
    Text* emptyText = nullptr;
    Text* noticeText = nullptr;
    Button* upButton = nullptr;
    Button* downButton = nullptr;
    HandDetailDialog* detail = nullptr;
    StatisticsDialog* statistics = nullptr;

    // Each opening reads the history again, from the newest hand.
    void OnEnable() override;
    void OnUpPressed();
    void OnDownPressed();
    void OnRowPressed(int row);
    void OnExportPagePressed();
    void OnExportAllPressed();
    void OnStatisticsPressed();

    const std::vector<HandSummary>& Hands() const { return hands_; }
    int FirstShown() const { return first_; }

private:
    void ShowPage();
    void ShowRow(Row& row, const HandSummary* hand);
    void Export(int64_t first, int64_t last);

    std::vector<HandSummary> hands_;
    int first_ = 0;
};
