#include "platform/AnimationPace.h"
#include <algorithm>
#include "platform/Engine.h"

namespace {
// Frame times are not exact sums of the interval; a step this close to due is due.
constexpr float EARLY_BY = 1e-4f;
}  // namespace

AnimationPace::AnimationPace(float stepsPerSecond)
    : interval_(1 / std::max(1.0f, stepsPerSecond)), sinceStep_(interval_) {}

bool AnimationPace::Step(float dt) {
    Engine* engine = Engine::Current();
    const float scale = engine ? engine->TimeScale() : 1;
    sinceStep_ += scale > 0 ? dt / scale : dt;
    const bool due = sinceStep_ >= interval_ - EARLY_BY;
    if (due) {
        // A long frame does not bring a burst of steps after it.
        sinceStep_ = std::clamp(sinceStep_ - interval_, 0.0f, interval_ / 2);
    }
    if (engine) engine->ExpectPacedStep(interval_ - sinceStep_, due);
    return due;
}

void AnimationPace::Restart() { sinceStep_ = interval_; }
