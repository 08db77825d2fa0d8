#pragma once
#include "platform/Component.h"

// Alpha over the node's whole subtree. A group faded to nothing takes no taps.
class FadeGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    static constexpr float INVISIBLE = 0.01f;

private:
    float alpha_ = 1;
};
