#pragma once
#include <any>
#include <functional>
#include "platform/Component.h"

class Node;

// The base of every pop-up dialog. The component sits on the dialog's root node, which is shown while
// the dialog is open; `panel` is the body that pops open and shut. Every completed close asks for an
// interstitial ad. Each time a dialog is shown its OnEnable runs, which is where dialogs refresh.
class BaseDialog : public Component {
public:
    static constexpr float ANIMATION_SECONDS = 0.2f;

    std::any data;
    Node* panel = nullptr;
    std::function<void()> callbackClose;

    virtual void ShowDialog(std::any data = {});
    virtual void HideDialog();
    virtual void ClickCloseDialog();

    // Open or opening (hidden only once the closing animation has completed).
    bool IsShown() const;
    bool IsClosing() const { return closing_; }

private:
    uint64_t Identity() const;
    bool closing_ = false;
};
