#include "lobby/SelectTablePanel.h"
#include "lobby/TableButton.h"
#include "profile/UserProfile.h"

// Worked in 64 bits: twenty times a large stake does not fit a 32-bit product, and a wrapped product
// would open a table the player cannot pay for.
bool SelectTablePanel::CanAfford(int64_t money, int32_t bet) { return money >= BLINDS_TO_SIT * bet; }

void SelectTablePanel::OnEnable() {
    const int64_t money = UserProfile::GetMoney();
    for (TableButton* tableButton : tableButtons) tableButton->OnButton(CanAfford(money, tableButton->bet));
}
