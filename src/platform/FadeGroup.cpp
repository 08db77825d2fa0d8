#include "platform/FadeGroup.h"
#include <algorithm>
#include "platform/Engine.h"

void FadeGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    Engine::MarkDirty();
}
