#include "lobby/TableButton.h"
#include "dialogs/SoundManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/FadeGroup.h"
#include "platform/Text.h"
#include "profile/GameUtils.h"
#include "table/JoinGameHelper.h"
#include "table_view/PlayScreen.h"

void TableButton::OnEnable() {
    if (txtBet) txtBet->SetText(GameUtils::FormatMoney(bet));
}

void TableButton::OnButton(bool on) {
    if (button) button->SetClickable(on);
    if (fadeGroup) fadeGroup->SetAlpha(on ? 1 : OUT_OF_REACH_ALPHA);
}

void TableButton::OnClick() {
    SoundManager::ClickBtn();
    JoinGameHelper::smallBlind = bet;
    Engine::Current()->LoadScreen(PlayScreen::NAME);
}
