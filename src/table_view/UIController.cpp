#include "table_view/UIController.h"
#include "dialogs/DealerShopDialog.h"
#include "dialogs/RatePanel.h"
#include "dialogs/RulePanel.h"
#include "dialogs/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "profile/UserProfile.h"
#include "table/GameMoney.h"
#include "table/GamePoker.h"
#include "table/IMoney.h"
#include "table/IPlayer.h"
#include "table_view/HandRankingsPanel.h"

namespace {
// The banner is this wide per character of its text, plus one more for its ends.
constexpr float BANNER_UNITS_PER_CHARACTER = 25;
}  // namespace

void UIController::Awake() {
    Register();
}

void UIController::OnEnable() { UpdateGirlDealer(); }

void UIController::Init() {
    const int64_t s = GameMoney::Instance()->smallBlind;
    const PictureRef* felts[] = {&table10, &table100, &table1000};
    imgTable->SetPicture(*felts[FeltLevel(s)]);
    tableText->SetText(GameUtils::FormatMoney(s) + "/" + GameUtils::FormatMoney(2 * s));
}

void UIController::SetBranchText(const std::string& text) {
    if (text.empty()) return;
    rectBranchPanel->SetActive(true);
    const float width = BANNER_UNITS_PER_CHARACTER * static_cast<float>(text.size()) + BANNER_UNITS_PER_CHARACTER;
    rectBranchPanel->SetSize({width, rectBranchPanel->Size().y});
    branchText->SetText(text);
}

void UIController::OffBranchText() { rectBranchPanel->SetActive(false); }

void UIController::ShowNotifi() {
    if (backPanel) backPanel->SetActive(false);
    notifiPanel->SetActive(true);
}

void UIController::UpdateGirlDealer() {
    if (girlPanel) girlPanel->ShowChosenDealer(imgGirl);
}

void UIController::OnDealerChanged() {
    UpdateGirlDealer();
    if (GamePoker* game = GamePoker::Instance())
        if (IPlayer* human = game->GetMainPlayer(); human && human->money) human->money->SetTotal(UserProfile::GetMoney());
}

void UIController::ShowRate(std::function<void()> callack, std::function<void(int32_t)> callbackReward) {
    if (!ratePanel) {
        Log::Error("the table has no rate dialog; the prompt is skipped");
        if (callack) callack();
        return;
    }
    ratePanel->ShowDialog();
    ratePanel->callbackReward = std::move(callbackReward);
    ratePanel->callbackClose = std::move(callack);
}

void UIController::Toggle(Node* panel) {
    if (panel) panel->SetActive(!panel->ActiveInHierarchy());
}

void UIController::LeaveTable() {
    if (Engine* engine = Engine::Current()) engine->LoadScreen(0);
}

void UIController::_ClickSettingBtn() {
    Toggle(settingPanel);
    SoundManager::ClickBtn();
}

void UIController::_ClickBackBtn() {
    Toggle(backPanel);
    SoundManager::ClickBtn();
}

void UIController::_ClickYesBtn() {
    SoundManager::ClickBtn();
    LeaveTable();
}

void UIController::_ClickNoBtn() {
    if (backPanel) backPanel->SetActive(false);
    SoundManager::ClickBtn();
}

void UIController::_ClickOkBtn() {
    SoundManager::ClickBtn();
    LeaveTable();
}

void UIController::_ClickRuleBtn() {
    SoundManager::ClickBtn();
    if (rulePanel) rulePanel->ShowDialog();
}

void UIController::OnRankingsPressed() {
    SoundManager::ClickBtn();
    if (rankingsPanel) rankingsPanel->ShowFor(humanHandCategory ? humanHandCategory() : 0);
}
