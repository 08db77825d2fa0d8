#pragma once
#include <cstdint>

struct CardType;

// The bot's fixed table of choices. Before the flop a bot judges the shape of its two hole cards; from
// the flop on, the category of its hand. Each row gives the range of the bound k and whether the bot
// leans to calling-or-raising (raises one time in k) or to calling-or-folding (folds one time in k when
// there is something to call).
class BotRule {
public:
    enum class Choice { CallOrRaise, CallOrFold };
    struct Row {
        int32_t minK;
        int32_t maxK;  // excluded
        Choice choice;
        bool operator==(const Row&) const = default;
    };

    // `hand` is the category of the last evaluation: 0 before the flop, 1 (high card) to 10 after it.
    static Row PickRow(int32_t hand, const CardType& first, const CardType& second);

private:
    static Row PickPreflopRow(const CardType& first, const CardType& second);
    static Row PickMadeHandRow(int32_t hand);
};
