#include "history_view/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "history/HistoryText.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/Renderer.h"
#include "platform/Text.h"

void BalanceChart::SetBalances(std::vector<int64_t> balances) {
    balances_ = std::move(balances);
    low_ = balances_.empty() ? 0 : *std::min_element(balances_.begin(), balances_.end());
    high_ = balances_.empty() ? 0 : *std::max_element(balances_.begin(), balances_.end());
    // A flat line still needs a height to sit in.
    if (high_ == low_) {
        high_ += 1;
        low_ = std::max<int64_t>(0, low_ - 1);
    }
    Label();
    Engine::MarkDirty();
}

void BalanceChart::Label() {
    const bool drawn = balances_.size() >= 2;
    for (Text* label : {highLabel, lowLabel, firstLabel, currentLabel}) {
        if (label != nullptr) label->GetNode()->SetActive(drawn);
    }
    if (emptyLabel != nullptr) emptyLabel->GetNode()->SetActive(!drawn);
    if (!drawn) return;
    if (highLabel != nullptr) highLabel->SetText(HistoryText::Chips(high_));
    if (lowLabel != nullptr) lowLabel->SetText(HistoryText::Chips(low_));
    if (firstLabel != nullptr) firstLabel->SetText(std::to_string(balances_.size()) + " hands ago");
    if (currentLabel != nullptr) {
        currentLabel->SetText("Now " + HistoryText::Chips(balances_.back()));
        const Vec2 end = PointAt(balances_.size() - 1);
        const Vec3 at = currentLabel->GetNode()->LocalPosition();
        currentLabel->GetNode()->SetLocalPosition({at.x, end.y + 26, 0});
    }
}

Vec2 BalanceChart::PointAt(size_t index) const {
    const Vec2 size = GetNode()->Size();
    const float across = balances_.size() > 1 ? float(index) / float(balances_.size() - 1) : 0;
    const float up = float(double(balances_[index] - low_) / double(high_ - low_));
    return {(across - 0.5f) * size.x, (up - 0.5f) * size.y};
}

void BalanceChart::Draw(Renderer& renderer, const DrawState& state) {
    Node* node = GetNode();
    const Vec3 centre = node->Position();
    // The dialog pops open by scaling: the chart follows its world scale, as pictures do.
    const Vec2 scale = node->WorldScale();
    const Vec2 size = node->Size();
    const auto at = [&](Vec2 local) { return Vec2{centre.x + local.x * scale.x, centre.y + local.y * scale.y}; };
    const auto faded = [&state](Color color) { return Color{color.r, color.g, color.b, color.a * state.alpha}; };
    for (int line = 0; line <= GRID_LINES; ++line) {
        const Vec2 middle = at({0, (float(line) / GRID_LINES - 0.5f) * size.y});
        renderer.DrawRect({middle, {size.x * scale.x, 1.5f * scale.y}, 0}, faded(GRID_COLOR), 0);
    }
    if (balances_.size() < 2) return;
    // Each step of the line is a thin rectangle turned to join its two points.
    for (size_t i = 1; i < balances_.size(); ++i) {
        const Vec2 from = at(PointAt(i - 1));
        const Vec2 to = at(PointAt(i));
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float degrees = float(std::atan2(dy, dx) * 180 / std::numbers::pi);
        renderer.DrawRect({{(from.x + to.x) / 2, (from.y + to.y) / 2},
                           {std::hypot(dx, dy) + LINE_WIDTH * scale.y / 2, LINE_WIDTH * scale.y},
                           degrees},
                          faded(LINE_COLOR), 0);
    }
    const Vec2 end = at(PointAt(balances_.size() - 1));
    renderer.DrawRect({end, {MARKER_SIZE * scale.x, MARKER_SIZE * scale.y}, 0}, faded(Color::White()),
                      MARKER_SIZE * scale.y / 2);
}
