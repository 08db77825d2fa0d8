#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "dialogs/BaseDialog.h"
#include "dialogs/OwnedItems.h"
#include "dialogs/DealerShopItemConfig.h"

class Image;

class DealerShopItem;

// The dealer dialog: the dealer portraits to choose from, each bought with coins or unlocked by a
// video. Only the choice is stored ("GirlDealer", the entry's position), so the table and the settings
// panel ask this dialog for the portrait that goes with it.
class DealerShopDialog : public BaseDialog {
public:
    static constexpr const char* DEALER_KEY = "GirlDealer";

    std::vector<DealerShopItemConfig> configs;
    std::vector<DealerShopItem*> items;  // in the order of configs
    // Told after a choice is stored (and, for a bought portrait, paid from the stored balance), so the
    // screen that carries the dialog shows the new portrait and balance: the dialog knows neither screen.
    std::function<void()> onDealerChanged;

    // The portrait of dealer `id`, or none when there is no such entry.
    PictureRef GetDealerPicture(int32_t id) const;
    // Shows the stored choice's portrait in `target`; a choice without a portrait leaves it as it is.
    void ShowChosenDealer(Image* target) const;
    // Stores the choice, tells the screen and redraws.
    void OnDealerChosen(int32_t id);
    // Draws every entry, marking the stored choice.
    void ParseData();

    // The entries are drawn the first time the dialog is shown and after each choice only.
    void OnEnable() override;

private:
    // The picture a player starts with (id 0) is owned from the start.
    OwnedItems owned_{OwnedItems::DEALERS_KEY, 0};
    bool drawn_ = false;
};
