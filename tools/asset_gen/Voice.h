#pragma once
#include <functional>
#include "Biquad.h"
#include "SoundBuffer.h"

class Rng;

// The instruments every cue and the music are built from. Each returns one note or hit, starting at
// its first sample, ready to be mixed in at a time.
class Voice {
public:
    // A struck metal bar: a sine with a few fading overtones (chimes, the win arpeggio, vibes).
    static SoundBuffer Bell(float frequency, float seconds, float decay);
    // An electric piano's warm note, held for `seconds` then released.
    static SoundBuffer Piano(float frequency, float seconds);
    static SoundBuffer Bass(float frequency, float seconds);
    // Filtered noise shaped by `envelope` (0..1 over the sound's length); `tune` may move the
    // filter's frequency along the way (0..1 in, Hz out).
    static SoundBuffer Noise(Rng& rng, float seconds, Biquad::Kind kind, float q,
                             const std::function<float(float)>& tune, const std::function<float(float)>& envelope);
    // Two clay chips knocking together: bright, short and a little different every time.
    static SoundBuffer Clack(Rng& rng, float pitch);
    // A knuckle on the padded table.
    static SoundBuffer Knock(Rng& rng);
    // A soft low thump for the music's pulse.
    static SoundBuffer Kick();

    static float Midi(int note);
};
