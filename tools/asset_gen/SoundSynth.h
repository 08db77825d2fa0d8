#pragma once
#include "SoundBuffer.h"

class AssetFolder;

// The game's sound cues, one per event of the table and the lobby. Short, soft and never clipped:
// they play on top of the music many times a minute.
class SoundSynth {
public:
    static SoundBuffer Fold();
    static SoundBuffer Call();
    static SoundBuffer Check();
    static SoundBuffer Raise();
    static SoundBuffer AllIn();
    static SoundBuffer OnTurn();
    static SoundBuffer Dealing();
    static SoundBuffer GetAllBets();
    static SoundBuffer Win();
    static SoundBuffer Click();
    static SoundBuffer Increase();

    static void WriteAll(AssetFolder& out);

private:
    static SoundBuffer Finished(SoundBuffer sound, float peak);
};
