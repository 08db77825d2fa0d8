#include "history_view/HandDetailDialog.h"

#include <algorithm>
#include "history/HandHistory.h"
#include "history/HistoryText.h"
#include "history_view/ReplayDialog.h"
#include "platform/Button.h"
#include "platform/Node.h"
#include "platform/Text.h"

void HandDetailDialog::ShowHand(int64_t number) {
    std::string why;
    hand_ = HandHistory::Store().Load(number, why);
    story_ = hand_ ? HandStory::Of(*hand_) : std::vector<HandStory::Line>{{HandStory::Line::Kind::Action, why}};
    first_ = 0;
    if (title != nullptr) {
        title->SetText(hand_ ? "Hand #" + std::to_string(number) + "   " + HistoryText::When(hand_->startedUtc) +
                                   " UTC   blinds " + HistoryText::Stakes(hand_->smallBlind, hand_->bigBlind)
                             : "Hand #" + std::to_string(number));
    }
    if (replayButton != nullptr) replayButton->SetClickable(hand_.has_value());
    ShowLines();
    ShowDialog();
}

void HandDetailDialog::ShowLines() {
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t index = size_t(first_) + i;
        Text* line = lines[i];
        line->GetNode()->SetActive(index < story_.size());
        if (index >= story_.size()) continue;
        const HandStory::Line& told = story_[index];
        line->SetText(told.text);
        line->SetBold(told.kind != HandStory::Line::Kind::Action);
        line->SetColor(told.kind == HandStory::Line::Kind::Heading  ? HEADING
                       : told.kind == HandStory::Line::Kind::Result ? RESULT
                                                                    : Color::White());
    }
    if (upButton != nullptr) upButton->SetClickable(first_ > 0);
    if (downButton != nullptr) downButton->SetClickable(first_ + LINES < int(story_.size()));
}

void HandDetailDialog::OnUpPressed() {
    first_ = std::max(0, first_ - LINES);
    ShowLines();
}

void HandDetailDialog::OnDownPressed() {
    if (first_ + LINES < int(story_.size())) first_ += LINES;
    ShowLines();
}

void HandDetailDialog::OnReplayPressed() {
    if (hand_ && replay != nullptr) replay->Play(*hand_);
}
