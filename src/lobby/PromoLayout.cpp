#include "lobby/PromoLayout.h"
#include <cstdlib>
#include <string>
#include "lobby/PromoEntryView.h"
#include "lobby/PromoList.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Text.h"
#include "platform/Ui.h"

namespace {
constexpr Color STRIP_BACK{0.02f, 0.04f, 0.1f, 0.6f};
constexpr Color GOLD{1, 0.85f, 0.4f, 1};
constexpr Color SOFT_WHITE{0.86f, 0.89f, 0.95f, 1};

constexpr Vec2 STRIP_SIZE{1000, 116};
constexpr float STRIP_CORNER = 22;
constexpr Vec3 HEADING_POSITION{-418, 0, 0};
constexpr Vec2 HEADING_SIZE{140, 80};
constexpr Vec3 ENTRIES_POSITION{76, 0, 0};
constexpr Vec2 ENTRIES_SIZE{820, STRIP_SIZE.y};
constexpr Vec2 ENTRY_SIZE{128, 108};
constexpr Vec3 ENTRY_STEP{ENTRIES_SIZE.x / PromoLayout::MAX_ENTRIES, 0, 0};
constexpr Vec3 ICON_POSITION{0, 14, 0};
constexpr Vec2 ICON_SIZE{66, 66};
constexpr Vec3 TITLE_POSITION{0, -38, 0};
constexpr Vec2 TITLE_SIZE{ENTRY_SIZE.x - 4, 26};
constexpr float TITLE_FONT = 18;
constexpr const char* ICON_PLACEHOLDER = "Sprites/UI/placeholder";

// The template of one entry: the whole entry is its button, so a tap anywhere on it opens the link.
PromoEntryView* BuildEntry(Node* parent) {
    Node* node = Ui::Group(parent, "Promotion", {0, 0, 0}, ENTRY_SIZE);
    auto* entry = node->AddComponent<PromoEntryView>();
    entry->icon = Ui::Picture(node, "Icon", ICON_PLACEHOLDER, ICON_POSITION, ICON_SIZE);
    entry->title = Ui::Label(node, "Title", "", TITLE_POSITION, TITLE_SIZE, TITLE_FONT, SOFT_WHITE, true);
    // A long title keeps its size and ends in "…" at its box, clear of its neighbours.
    entry->title->SetShrinkToFit(false);
    entry->title->SetEllipsis(true);
    node->AddComponent<Button>()->onClick = [entry] { entry->OnClick(); };
    return entry;
}
}  // namespace

std::string PromoLayout::PromoUrl() {
    const char* chosen = std::getenv(PROMO_URL_VARIABLE);
    return chosen && *chosen ? chosen : PROMO_URL;
}

PromoList* PromoLayout::BuildPromotionPanel(Node* parent, Vec3 position) {
    // The list's own node stays active so its download starts; only the strip waits for the document.
    Node* root = Ui::Group(parent, "PromotionList", position, STRIP_SIZE);
    Node* strip = Ui::Box(root, "Panel", STRIP_BACK, {0, 0, 0}, STRIP_SIZE, STRIP_CORNER)->GetNode();
    strip->SetActive(false);
    Ui::Label(strip, "Heading", "More games", HEADING_POSITION, HEADING_SIZE, 26, GOLD, true);
    auto* list = root->AddComponent<PromoList>();
    list->url = PromoUrl();
    list->panel = strip;
    list->parentTran = Ui::Group(strip, "Entries", ENTRIES_POSITION, ENTRIES_SIZE);
    list->entryTemplate = BuildEntry;
    list->entryStep = ENTRY_STEP;
    list->maxEntries = PromoLayout::MAX_ENTRIES;
    return list;
}
