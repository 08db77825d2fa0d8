#pragma once

// A second-order filter (the audio cookbook's biquad). Its frequency may move every sample, which is
// what gives a card's swish its sweep.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad(Kind kind, float frequency, float q);

    void Tune(float frequency);
    float Process(float in);

private:
    Kind kind;
    float q;
    float b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
