#include "platform/Animated.h"
#include <cmath>
#include <numbers>
#include "platform/Node.h"

namespace {
constexpr float PULSE_PERIOD = 1.2f;
constexpr float PULSE_DEPTH = 0.06f;
constexpr float POP_SECONDS = 0.45f;
constexpr float POP_GROWTH = 0.35f;
}  // namespace

void Animated::Awake() { restScale_ = GetNode()->LocalScale(); }

void Animated::SetBool(const std::string& flag, bool value) {
    const bool before = GetBool(flag);
    flags_[flag] = value;
    if (flag != flag_ || before == value) return;
    time_ = 0;
    pulsePace_.Restart();
    if (!value) GetNode()->SetLocalScale(restScale_);
}

bool Animated::GetBool(const std::string& flag) const {
    auto it = flags_.find(flag);
    return it != flags_.end() && it->second;
}

void Animated::Update(float dt) {
    if (!GetBool(flag_)) return;
    time_ += dt;
    Node* node = GetNode();
    if (style_ == Style::Pulse) {
        if (!pulsePace_.Step(dt)) return;
        const float k = 1 + PULSE_DEPTH * std::sin(2 * std::numbers::pi_v<float> * time_ / PULSE_PERIOD);
        node->SetLocalScale(restScale_ * k);
        return;
    }
    // PopOut: a short swell, then the node is put away for good.
    const float t = std::min(1.0f, time_ / POP_SECONDS);
    node->SetLocalScale(restScale_ * (1 + POP_GROWTH * t));
    if (t >= 1) {
        node->SetLocalScale(restScale_);
        node->SetActive(false);
    }
}
