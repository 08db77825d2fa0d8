#pragma once
#include <cstdint>
#include <string>
#include "platform/Component.h"
#include "platform/Singleton.h"

class Animated;
class BaseDialog;
class Image;
class Node;
class RulePanel;
class SelectTablePanel;
class WheelDialog;
class Text;

// The lobby's controller: the player's name, picture and balance, the daily gift, the one-line notice,
// and the buttons that open the lobby's dialogs. Every lobby reward pays through AddMoney so the
// balance text, the coin sound and the notice stay in step.
class HomeController : public Component, public Singleton<HomeController> {
public:
    static constexpr int64_t MIN_MONEY_TO_PLAY = 400;
    static constexpr int32_t GIFT_STEPS = 9;
    static constexpr int64_t GIFT_STEP = 1000;
    static constexpr const char* DATE_GIFT_KEY = "DateGift";

    static constexpr const char* NOT_ENOUGH_MONEY_TEXT = "Your money is not enough. More money!";
    static constexpr const char* RATE_THANKS_TEXT = "Thanks for your feedback!";
    static constexpr const char* GIFT_TEXT = "Wow, You get gift ";

    // Filled by the lobby's layout. A layout may leave a dialog out (tests build parts of the
    // screen); its button then only clicks.
    Node* settingPanel = nullptr;
    RulePanel* rulePanel = nullptr;
    BaseDialog* profilePanel = nullptr;
    WheelDialog* spinner = nullptr;
    Text* playerMoneyText = nullptr;
    Text* notificationText = nullptr;
    Animated* giftBtn = nullptr;
    Node* spinMarker = nullptr;
    SelectTablePanel* selectTablePanel = nullptr;
    Image* imgAvatar = nullptr;
    Text* txtName = nullptr;


    // Pays v coins into the balance. Rewards are never negative: a negative amount is refused (logged)
    // rather than turned into coins by the store's sign rule.
    void AddMoney(int64_t v);
    void LoadMoney();
    void UpdateProfile();
    void ShowSpinPanel();
    void ShowSpinMarker(bool isOn);
    void SetNotice(const std::string& text);

    void OnPlayPressed();
    void OnSpinPressed();
    void OnRatePressed();
    void OnSettingsPressed();
    void OnRulesPressed();
    void OnGiftPressed();
    void OnEditProfilePressed();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    void ShowGiftIfDue();
    void GiveDailyGift();

    // Set by the first press of the gift button: the gift it asked for is the only one this lobby
    // grants, however often the button is pressed while its ad runs or its animation plays.
    bool giftTaken_ = false;
};
