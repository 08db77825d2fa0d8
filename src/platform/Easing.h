#pragma once

enum class Ease { Linear, OutQuad, InOutQuad, OutCubic, OutBack, InOutSine };

// Pure easing curves: progress 0..1 in, eased progress out (OutBack overshoots a little).
class Easing {
public:
    static float Evaluate(Ease ease, float t);
};
