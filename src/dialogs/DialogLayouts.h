#pragma once
#include <functional>
#include <string>
#include "platform/Node.h"
#include "platform/Vec2.h"
#include "platform/Vec3.h"

class BaseDialog;
class Button;
class DealerShopDialog;
class RatePanel;
class RulePanel;
class SettingsPanel;
class ShopItem;

// The layouts of the dialogs both screens carry: the rate, rules and dealer dialogs and the settings
// panel. Each builder adds its dialog, hidden, as the last child of `parent` and returns its component;
// the screen binds its own buttons to it. The frame and the shop entry's buttons are shared with the
// lobby's other dialogs, so every dialog of the game looks alike.
class DialogLayouts {
public:
    static RatePanel* BuildRatePanel(Node* parent);
    static RulePanel* BuildRulePanel(Node* parent);
    static DealerShopDialog* BuildDealerShopDialog(Node* parent);
    // The dealer button of the settings panel opens `dealerShop`, which also gives the portrait it shows.
    static SettingsPanel* BuildSettingsPanel(Node* parent, DealerShopDialog* dealerShop);

    // A hidden dialog: a full-screen backdrop that keeps taps from the screen under it, the panel that
    // pops ("Panel", the dialog's `panel`) with a gold title, and a close button ("Panel/Close").
    template <class Dialog>
    static Dialog* BuildDialog(Node* parent, const std::string& name, const std::string& title, Vec2 panelSize) {
        auto* dialog = BuildHiddenRoot(parent, name)->AddComponent<Dialog>();
        BuildDialogFrame(dialog, title, panelSize);
        return dialog;
    }
    // The buy button with its price, the watch button and the in-use mark of a shop entry, one over the
    // other at `position` on the entry's node, then the "Use" button of an owned entry, in the order
    // ShopItem::btns expects.
    static void BuildShopButtons(ShopItem* item, Vec3 position, Vec2 size, std::function<void()> onClick);

    // The round close button in a panel's top-right corner.
    static Button* BuildCloseButton(Node* panel, Vec2 panelSize);

private:
    static Node* BuildHiddenRoot(Node* parent, const std::string& name);
    static void BuildDialogFrame(BaseDialog* dialog, const std::string& title, Vec2 panelSize);
};
