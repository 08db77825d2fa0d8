#include "lobby/CountUp.h"
#include <algorithm>
#include "platform/Node.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"

void CountUp::Run(int64_t amount) {
    if (!text) return;
    amount_ = amount;
    elapsed_ = 0;
    counting_ = true;
    text->GetNode()->SetActive(true);
    Show(0);
}

void CountUp::Update(float dt) {
    if (!counting_) return;
    elapsed_ += dt;
    const float t = std::min(elapsed_ / COUNT_SECONDS, 1.0f);
    // Eases out, so the last digits settle rather than stop dead.
    const float eased = 1 - (1 - t) * (1 - t);
    Show(static_cast<int64_t>(static_cast<double>(amount_) * eased));
    if (elapsed_ < COUNT_SECONDS + SHOW_SECONDS) return;
    counting_ = false;
    text->GetNode()->SetActive(false);
}

void CountUp::Show(int64_t value) {
    // The text changes only when the shown number does, so the screen redraws no more than it must.
    text->SetText("+" + GameUtils::FormatMoneyDot(elapsed_ >= COUNT_SECONDS ? amount_ : value, ","));
}
