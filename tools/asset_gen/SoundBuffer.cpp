#include "SoundBuffer.h"
#include <algorithm>
#include <cmath>

SoundBuffer::SoundBuffer(float seconds) : samples(static_cast<size_t>(std::max(1, ToSamples(seconds))), 0.0f) {}

void SoundBuffer::Mix(const SoundBuffer& other, float atSeconds, float gain, bool wrap) {
    const int start = ToSamples(atSeconds);
    const int length = Length();
    for (int i = 0; i < other.Length(); ++i) {
        int at = start + i;
        if (wrap) {
            at %= length;
        } else if (at < 0 || at >= length) {
            continue;
        }
        samples[at] += other[i] * gain;
    }
}

void SoundBuffer::Fade(float inSeconds, float outSeconds) {
    const int in = std::min(Length(), ToSamples(inSeconds));
    const int out = std::min(Length(), ToSamples(outSeconds));
    for (int i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) samples[Length() - 1 - i] *= static_cast<float>(i) / out;
}

float SoundBuffer::Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void SoundBuffer::Normalise(float peak) {
    const float loudest = Peak();
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}
