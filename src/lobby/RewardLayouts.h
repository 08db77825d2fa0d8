#pragma once
#include "platform/Vec3.h"

class FreeCoinsButton;
class Node;
class WheelDialog;
class SpinClock;

// The layouts of the lobby's timed rewards: the spin clock, the lucky wheel dialog and the free-coins
// button, with the values the game fixes for them (wait lengths, rewards, the wheels' sectors).
class RewardLayouts {
public:
    // The spin clock, for the objects kept for the whole run.
    static SpinClock* BuildSpinClock(Node* parent);
    // The wheel dialog, hidden, as the last child of `parent`.
    static WheelDialog* BuildSpinner(Node* parent);
    static FreeCoinsButton* BuildFreeMoneyButton(Node* parent, Vec3 position);
};
