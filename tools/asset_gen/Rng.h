#pragma once
#include <cstdint>

// A small seeded generator (SplitMix64). The standard distributions differ between library versions;
// this one gives the same pictures and sounds on every machine, so a rebuild changes no asset.
class Rng {
public:
    explicit Rng(uint64_t seed) : state(seed) {}

    uint64_t Next();
    // Uniform in [0, 1).
    float Unit();
    float Range(float low, float high) { return low + (high - low) * Unit(); }

    // A stateless hash of integer coordinates into [0, 1), for textures that must tile per pixel.
    static float Hash(int x, int y, uint32_t seed);

private:
    uint64_t state;
};
