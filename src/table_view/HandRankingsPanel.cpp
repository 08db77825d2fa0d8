#include "table_view/HandRankingsPanel.h"
#include "cards/CardView.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"

namespace {
constexpr Color ROW_BACK{0, 0, 0, 0.28f};
constexpr Color ROW_LIT{1, 0.85f, 0.4f, 0.3f};
constexpr Color NAME{1, 1, 1, 1};
constexpr Color NAME_LIT{1, 0.85f, 0.4f, 1};
}  // namespace

void HandRankingsPanel::ShowFor(int category) {
    Highlight(category);
    // The deck's pictures are loaded with the table, after the panel was built, and may have been
    // switched to the four-colour deck since.
    for (CardView* card : examples) card->LoadSprite();
    ShowDialog();
}

void HandRankingsPanel::Highlight(int category) {
    highlighted_ = 0;
    for (Row& row : rows) {
        const bool lit = row.category == category;
        if (lit) highlighted_ = category;
        row.back->SetColor(lit ? ROW_LIT : ROW_BACK);
        row.name->SetColor(lit ? NAME_LIT : NAME);
        row.yours->GetNode()->SetActive(lit);
    }
}
