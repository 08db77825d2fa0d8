#include "lobby/Wheel.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Random.h"

namespace {
// Smootherstep: eases in and out with no jolt at either end.
float EaseInOut(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    return a * a * a * (a * (a * 6 - 15) + 10);
}
}  // namespace

void Wheel::OnSpin(int32_t index, int32_t dir, std::function<void(int64_t)> onStopped) {
    callBack = std::move(onStopped);
    if (totalItem <= 0 || index < 0 || index >= static_cast<int32_t>(moneys.size())) {
        // A layout without the sector's value: pay nothing rather than leave the dialog waiting for a
        // spin that never ends.
        Log::Error("Wheel " + GetNode()->Name() + " has no sector " + std::to_string(index));
        value = 0;
        if (callBack) callBack(value);
        return;
    }
    value = moneys[index];
    _currentLerpRotationTime = 0;
    const int32_t turns = Random::Range(MIN_TURNS, MAX_TURNS + 1);
    const int32_t step = 360 / totalItem;
    _finalAngle = static_cast<float>((turns * 360 + dir * step * index) * dir);
    _isStarted = true;
}

int32_t Wheel::TotalWeight() const {
    int32_t total = 0;
    for (size_t i = 0; i < weights.size() && i < moneys.size(); ++i) total += std::max(weights[i], 0);
    return total;
}

int64_t Wheel::ValueOf(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(moneys.size()) ? moneys[static_cast<size_t>(index)] : 0;
}

int32_t Wheel::DrawSector() const {
    const int32_t total = TotalWeight();
    if (total <= 0) {
        Log::Error("Wheel " + GetNode()->Name() + " has no weights; sector 0 drawn");
        return 0;
    }
    int32_t ticket = Random::Range(0, total);
    for (size_t i = 0;; ++i) {
        ticket -= std::max(weights[i], 0);
        if (ticket < 0) return static_cast<int32_t>(i);
    }
}

void Wheel::Update(float dt) {
    if (!_isStarted) return;
    _currentLerpRotationTime += dt;
    if (_currentLerpRotationTime > SPIN_SECONDS) {
        StopSpin();
        return;
    }
    const float a = _currentLerpRotationTime / SPIN_SECONDS;
    GetNode()->SetLocalRotation(_startAngle + (_finalAngle - _startAngle) * EaseInOut(a));
}

void Wheel::StopSpin() {
    _isStarted = false;
    _currentLerpRotationTime = SPIN_SECONDS;
    GetNode()->SetLocalRotation(_finalAngle);
    // The next spin starts from the same angle, brought back within one turn.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    if (callBack) callBack(value);
}
