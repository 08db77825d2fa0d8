#pragma once
#include <cstdint>
#include <vector>
#include "dialogs/BaseDialog.h"

class TableButton;

// The stake dialog: one button per table stake, each clickable only when the balance covers twenty
// small blinds of that table. The stakes are judged when the dialog opens; a balance that changes
// while it stays open takes effect the next time it is shown.
class SelectTablePanel : public BaseDialog {
public:
    static constexpr int64_t BLINDS_TO_SIT = 20;

    std::vector<TableButton*> tableButtons;

    static bool CanAfford(int64_t money, int32_t bet);

    void OnEnable() override;
};
