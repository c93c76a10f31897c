#pragma once
// The game's sound layer: one engine, created once, that plays files in two
// dimensions and returns at once.  Sounds overlap freely; a looped sound
// repeats until it is stopped or the process ends.
#include <memory>

namespace sound {

// A playing sound, returned when the caller asks to track it.  The caller
// stops it if it wants and then gives up its handle with drop().
class Sound {
public:
    virtual void stop() = 0;
    virtual void drop() = 0;

protected:
    virtual ~Sound() = default;
};

class SoundEngine {
public:
    virtual ~SoundEngine() = default;
    // Starts `file` at once.  Returns a handle only when `track` is true (and
    // may return null even then, e.g. when the file cannot be played).
    // startPaused, streamMode and enableEffects are accepted for the callers'
    // sake; the game always passes false, 0 and false.
    virtual Sound* play2D(const char* file, bool looped = false, bool startPaused = false,
                          bool track = false, int streamMode = 0, bool enableEffects = false) = 0;
};

// The real engine: SDL2_mixer when an audio device can be opened, otherwise
// a silent engine that accepts every call.  The game never fails for want of
// sound.
std::unique_ptr<SoundEngine> createSoundEngine();

} // namespace sound

// The process-wide engine the game plays through (null until created).
extern sound::SoundEngine* engine;
