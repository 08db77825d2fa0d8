#pragma once
#include <cstdint>

// How a shop entry is obtained. The values are the ones the layouts use; any other value is a broken
// entry and is drawn without a button.
enum class BuyItemType : int32_t {
    Buy = 0,    // pay the entry's price in coins
    Watch = 1,  // watch a rewarded video to the end
};
