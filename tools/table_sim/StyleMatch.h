#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include "PayoutAudit.h"

class BotStrategy;
class HandController;

// Two bot styles at one table with no human: three seats each, alternating round the table so that
// both sit in every position. Every seat starts each hand with the same stack, so what a style wins
// is measured hand by hand, in big blinds, with its 95 % confidence interval.
class StyleMatch {
public:
    static constexpr int SEATS = 6;
    static constexpr int64_t SMALL_BLIND = 50;
    static constexpr int64_t STACK_BLINDS = 100;  // big blinds each seat starts a hand with

    struct Result {
        double bb100 = 0;  // per seat of the style, per 100 hands
        double low = 0;    // the 95 % confidence interval of bb100
        double high = 0;
    };

    // The first style sits at the even seats, the second at the odd ones.
    StyleMatch(std::shared_ptr<BotStrategy> first, std::shared_ptr<BotStrategy> second);
    ~StyleMatch();

    // Plays the hands; false, with the reason in `broken`, when an invariant breaks or a bot's choice
    // was refused.
    bool Run(int64_t hands, std::string& broken);
    Result Of(int style) const;
    int64_t Hands() const { return hands_; }

private:
    bool PlayHand(std::string& broken);

    std::unique_ptr<HandController> table_;
    std::shared_ptr<PayoutAudit> audit_;
    int64_t hands_ = 0;
    // Per style: the sum over hands of its result per seat (big blinds), and of its square.
    std::array<double, 2> sum_{};
    std::array<double, 2> squares_{};
};
