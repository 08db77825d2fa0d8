#include "table_view/PotView.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "table_view/IMoney.h"

void PotView::StartGame() {
    moneyObjs.clear();
    listIMoney.clear();
    Node* screen = GetNode();
    while (screen->Parent()) screen = screen->Parent();
    std::vector<Node*> tagged;
    screen->FindWithTag(MONEY_TAG, tagged);
    for (Node* node : tagged) {
        if (!node->ActiveInHierarchy()) continue;
        if (auto* money = node->GetComponent<IMoney>()) {
            moneyObjs.push_back(node);
            listIMoney.push_back(money);
        }
    }
    SetPot(0);
}

void PotView::SetPot(int64_t m) { potText->SetText(GameUtils::FormatMoney(m)); }

void PotView::GetAllBets() {
    for (IMoney* money : listIMoney) money->AddBetToPot();
    // Tidies away every chip of the street, also those that never moved. A chip that already carries a
    // bet of the next street (the human can act before this) stays.
    Wait(HIDE_CHIPS_SECONDS, [this] {
        for (IMoney* money : listIMoney)
            if (money->bet == 0) money->OffBet();
    });
}
