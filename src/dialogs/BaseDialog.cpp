#include "dialogs/BaseDialog.h"
#include "dialogs/SoundManager.h"
#include "platform/AdManagerHelper.h"
#include "platform/Node.h"
#include "platform/Tween.h"

uint64_t BaseDialog::Identity() const { return GetNode()->Id(); }

bool BaseDialog::IsShown() const { return GetNode()->ActiveSelf(); }

void BaseDialog::ShowDialog(std::any newData) {
    GetNode()->SetActive(true);
    GetNode()->SetAsLastSibling();
    data = std::move(newData);
    // Reopening during the closing animation stops it: the dialog stays open and that close never happens.
    closing_ = false;
    Tween::Kill(Identity());
    if (!panel) return;
    panel->SetLocalScale(0.0f);
    Tween::Scale(panel, 1.0f, ANIMATION_SECONDS).SetId(Identity());
}

void BaseDialog::HideDialog() {
    // A hidden dialog has nothing to close; closing it anyway would raise an ad after no close at all.
    // A close already under way just runs on.
    if (!IsShown() || closing_) return;
    Tween::Kill(Identity());
    closing_ = true;
    auto finishClose = [this] {
        closing_ = false;
        auto callback = std::move(callbackClose);
        callbackClose = nullptr;
        if (callback) callback();
        GetNode()->SetActive(false);
        AdManagerHelper::RequestInterstitial(nullptr);
    };
    if (!panel) {
        finishClose();
        return;
    }
    Tween::Scale(panel, 0.0f, ANIMATION_SECONDS).SetId(Identity()).OnComplete(finishClose);
}

void BaseDialog::ClickCloseDialog() {
    HideDialog();
    SoundManager::ClickBtn();
}
