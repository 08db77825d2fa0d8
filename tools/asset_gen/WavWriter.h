#pragma once
#include <string>

class SoundBuffer;

// 16-bit PCM mono WAV files, the form SDL_mixer loads on every platform.
class WavWriter {
public:
    static bool Write(const std::string& path, const SoundBuffer& sound);
};
