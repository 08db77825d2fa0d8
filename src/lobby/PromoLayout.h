#pragma once
#include <cstddef>
#include <string>
#include "platform/Vec3.h"

class PromoList;
class Node;

// The layout of the promotion list: a strip of entries (picture and caption) under a heading, fed by
// the promotion document.
class PromoLayout {
public:
    // Where the document comes from; the environment variable PROMO_URL_VARIABLE, when set, replaces it
    // (tests point it at a server of their own). The game has no promotion service of its own yet, so
    // none is set: the strip stays hidden and nothing is fetched.
    static constexpr const char* PROMO_URL = "";
    static constexpr const char* PROMO_URL_VARIABLE = "POCKET_HOLDEM_PROMO_URL";
    // The strip has room for this many entries; later ones in the document are not shown.
    static constexpr size_t MAX_ENTRIES = 6;

    // Adds the panel, hidden until its document arrives, as the last child of `parent`.
    static PromoList* BuildPromotionPanel(Node* parent, Vec3 position);
    static std::string PromoUrl();
};
