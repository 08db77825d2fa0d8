#include "Noise.h"
#include <cmath>
#include "Rng.h"

float Noise::Layer(float x, float y, uint32_t layerSeed) const {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Rng::Hash(x0, y0, layerSeed), b = Rng::Hash(x0 + 1, y0, layerSeed);
    const float c = Rng::Hash(x0, y0 + 1, layerSeed), d = Rng::Hash(x0 + 1, y0 + 1, layerSeed);
    const float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return (top + (bottom - top) * sy) * 2 - 1;
}

float Noise::At(float x, float y, float scale, int octaves) const {
    float sum = 0, amplitude = 1, total = 0, frequency = 1 / scale;
    for (int i = 0; i < octaves; ++i) {
        sum += Layer(x * frequency, y * frequency, seed + 977u * i) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum / total;
}
