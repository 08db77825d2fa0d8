#pragma once
#include <cstdint>
#include "platform/Component.h"

class Button;
class FadeGroup;
class Text;

// One stake of the stake dialog. Choosing it carries the stake to the table screen and opens it.
class TableButton : public Component {
public:
    // How much of a stake out of reach shows: enough to read what it would take, plainly not on offer.
    static constexpr float OUT_OF_REACH_ALPHA = 0.45f;

    Text* txtBet = nullptr;
    Button* button = nullptr;
    // Optional: dims the whole stake, captions included, while it cannot be chosen.
    FadeGroup* fadeGroup = nullptr;
    // The table's small blind; the big blind is twice it.
    int32_t bet = 0;

    void OnClick();
    void OnButton(bool on);

    void OnEnable() override;
};
