#pragma once
#include <initializer_list>
#include <utility>
#include <vector>
#include "Color.h"

// A gradient with any number of stops along 0..1; gold, leather and gloss all need more than two stops.
class ColorRamp {
public:
    ColorRamp(Color from, Color to);
    ColorRamp(std::initializer_list<std::pair<float, Color>> stops);

    Color At(float t) const;

private:
    std::vector<std::pair<float, Color>> stops;
};
