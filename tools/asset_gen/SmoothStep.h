#pragma once
#include <algorithm>

// 0 up to `e0`, 1 from `e1`, an S-curve between: soft shadows and fades without a visible edge.
inline float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
