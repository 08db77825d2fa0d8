#include "ColorRamp.h"

ColorRamp::ColorRamp(Color from, Color to) : stops{{0.0f, from}, {1.0f, to}} {}

ColorRamp::ColorRamp(std::initializer_list<std::pair<float, Color>> list) : stops(list) {}

Color ColorRamp::At(float t) const {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const auto& [t0, c0] = stops[i - 1];
            const auto& [t1, c1] = stops[i];
            return Color::Lerp(c0, c1, (t - t0) / (t1 - t0));
        }
    }
    return stops.back().second;
}
