#pragma once
// The game's sound layer: one engine, created once, that plays files in two
// dimensions and returns at once.  Sounds overlap freely; a looped sound
// repeats until it is stopped or the process ends.
#include <memory>

namespace sound {

// A playing sound, returned when the caller asks to track it.  The caller
// stops it if it wants and then gives up its handle with drop().  A handle
// stays safe to use after its sound has ended, and after the engine is gone:
// it then does nothing.
class Sound {
public:
    // Silences this playback; does nothing once it has ended.
    virtual void stop() = 0;
    // True once the playback has ended or was stopped.
    virtual bool isFinished() const = 0;
    // Frees the handle (not the sound: an untracked sound plays on).
    virtual void drop() = 0;

protected:
    virtual ~Sound() = default;
};

// How play2D decodes a file.  By default long music (.mp3) is streamed from
// disk and everything else is decoded once into memory and cached.
enum StreamMode { STREAM_AUTO = 0, STREAM_ALWAYS = 1, STREAM_NEVER = 2 };

class SoundEngine {
public:
    // Stops every sound and releases the audio device.
    virtual ~SoundEngine() = default;
    // Starts `file` at once.  Returns a handle only when `track` is true (and
    // may return null even then, e.g. when the file cannot be played).
    // startPaused, streamMode and enableEffects are accepted for the callers'
    // sake; the game always passes false, 0 and false.
    virtual Sound* play2D(const char* file, bool looped = false, bool startPaused = false,
                          bool track = false, int streamMode = STREAM_AUTO,
                          bool enableEffects = false) = 0;
    // True when the sounds reach a real output (a device or the capture file).
    virtual bool isAudible() const { return false; }
    // How loud music and effects play, 0 (silent) to 100 (full): for the
    // sounds playing and those to come.
    virtual void setVolumes(int music, int effects) {
        musicVolume_ = music;
        effectsVolume_ = effects;
    }
    int musicVolume() const { return musicVolume_; }
    int effectsVolume() const { return effectsVolume_; }

private:
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
};

// Plays `file` tracked, as the whistles, the crowd and the ambience are, and
// lets the handle go at once: nobody stops those sounds.
inline void playAndForget(SoundEngine* engine, const char* file, bool looped = false) {
    if (Sound* handle = engine->play2D(file, looped, false, true))
        handle->drop();
}

// The real engine: SDL2_mixer when an audio device can be opened, otherwise
// a silent engine that accepts every call.  Never null: the game never fails
// for want of sound.  Files are checked before they are played; a missing or
// damaged one is reported once and stays silent.
std::unique_ptr<SoundEngine> createSoundEngine();

} // namespace sound

// The process-wide engine the game plays through (null until created).
extern sound::SoundEngine* engine;
