#pragma once
#include <cstdint>

// Smooth value noise with a few octaves: the grain of felt, leather and wood.
class Noise {
public:
    explicit Noise(uint32_t seed) : seed(seed) {}

    // About -1..1; `scale` is the size in pixels of the coarsest feature.
    float At(float x, float y, float scale, int octaves = 3) const;

private:
    float Layer(float x, float y, uint32_t layerSeed) const;
    uint32_t seed;
};
