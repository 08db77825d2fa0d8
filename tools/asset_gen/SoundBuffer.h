#pragma once
#include <vector>

// Mono samples at the game's one rate, roughly -1..1 while being built.
class SoundBuffer {
public:
    static constexpr int RATE = 22050;

    explicit SoundBuffer(float seconds);

    int Length() const { return static_cast<int>(samples.size()); }
    float& operator[](int i) { return samples[i]; }
    float operator[](int i) const { return samples[i]; }
    static int ToSamples(float seconds) { return static_cast<int>(seconds * RATE); }

    // Adds `other` starting at `atSeconds`; past the end it is cut, or wraps round to the start when
    // `wrap` is set (a loop's tails then ring into its beginning, so the loop has no seam).
    void Mix(const SoundBuffer& other, float atSeconds, float gain, bool wrap = false);
    // Short ramps at both ends, so no cue starts or stops with a click.
    void Fade(float inSeconds, float outSeconds);
    // Scales so the loudest sample is `peak`; keeps every cue clear of clipping.
    void Normalise(float peak);
    float Peak() const;

private:
    std::vector<float> samples;
};
