#pragma once
#include "SoundBuffer.h"

class AssetFolder;

// The lobby and table music: a calm lounge loop of eight bars (I-vi-ii-V twice) with electric piano,
// walking bass, a vibraphone tune and brushes. Notes that ring past the end are wrapped round to the
// start, so the loop plays on without a seam.
class MusicComposer {
public:
    static constexpr float BEATS_PER_SECOND = 2;  // 120 beats a minute
    static constexpr int BARS = 8;

    static SoundBuffer Compose();
    static void WriteAll(AssetFolder& out);

private:
    // Beats to seconds, with off-beat eighths pushed late for a gentle swing.
    static float Swung(float beat);
    static void AddChords(SoundBuffer& song);
    static void AddBass(SoundBuffer& song);
    static void AddMelody(SoundBuffer& song);
    static void AddDrums(SoundBuffer& song);
};
