#include "sound/SdlSoundEngine.h"

#include "sound/AlsaQuiet.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sound {
namespace {

// The forge writes every sound at this rate; opening the device at the same
// rate (and forbidding SDL_mixer to pick another) keeps decoded sounds
// sample-exact, so looped sounds join without a gap.
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024; // about 23 ms of latency
constexpr int kFirstChannels = 32;  // the mixer starts with 8: too few for a goal
constexpr int kMostChannels = 256;

// SDL_mixer is one per process: only one engine may own it at a time.
bool mixerOwned = false;

// Which playback each mixer channel (and the music stream) carries now.
// Every start takes a new serial, so a handle can tell whether its channel
// still plays its sound or has been reused.  Handles hold it weakly: once the
// engine is gone they do nothing.
struct Playbacks {
    std::vector<std::uint64_t> channelSerial;
    std::uint64_t musicSerial = 0;
    std::uint64_t lastSerial = 0;
};

constexpr int kMusic = -1; // the channel number a music handle carries

class SdlSound final : public Sound {
public:
    SdlSound(std::weak_ptr<Playbacks> playbacks, int channel, std::uint64_t serial)
        : playbacks_(std::move(playbacks)), channel_(channel), serial_(serial) {}

    void stop() override {
        if (!isPlaying())
            return;
        if (channel_ == kMusic)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(channel_);
    }
    bool isFinished() const override { return !isPlaying(); }
    void drop() override { delete this; }

private:
    bool isPlaying() const {
        const std::shared_ptr<Playbacks> p = playbacks_.lock();
        if (!p)
            return false;
        if (channel_ == kMusic)
            return p->musicSerial == serial_ && Mix_PlayingMusic();
        return p->channelSerial[channel_] == serial_ && Mix_Playing(channel_);
    }

    std::weak_ptr<Playbacks> playbacks_;
    int channel_;
    std::uint64_t serial_;
};

bool endsWithMp3(const std::string& file) {
    if (file.size() < 4)
        return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".mp3";
}

// A volume of 0 to 100 in the mixer's steps.
int mixerVolume(int percent) { return std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100; }

class SdlSoundEngine final : public SoundEngine {
public:
    SdlSoundEngine() : playbacks_(std::make_shared<Playbacks>()) {
        playbacks_->channelSerial.assign(Mix_AllocateChannels(kFirstChannels), 0);
        mixerOwned = true;
    }

    ~SdlSoundEngine() override {
        playbacks_.reset(); // handles go inert
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [file, chunk] : chunks_)
            if (chunk)
                Mix_FreeChunk(chunk);
        for (auto& [file, tune] : tunes_)
            if (tune)
                Mix_FreeMusic(tune);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixerOwned = false;
    }

    Sound* play2D(const char* file, bool looped, bool startPaused, bool track, int streamMode,
                  bool) override {
        if (!file)
            return nullptr;
        const bool stream = streamMode == STREAM_ALWAYS || (streamMode == STREAM_AUTO && endsWithMp3(file));
        if (stream)
            return startMusic(file, looped, startPaused, track);
        return startChunk(file, looped, startPaused, track);
    }

    bool isAudible() const override { return true; }

    void setVolumes(int music, int effects) override {
        SoundEngine::setVolumes(music, effects);
        Mix_VolumeMusic(mixerVolume(music));
        Mix_Volume(-1, mixerVolume(effects));
    }

private:
    // Decoded once; a file that fails stays cached as null and is not retried.
    Mix_Chunk* chunk(const std::string& file) {
        auto found = chunks_.find(file);
        if (found == chunks_.end())
            found = chunks_.emplace(file, Mix_LoadWAV(file.c_str())).first;
        return found->second;
    }

    Mix_Music* tune(const std::string& file) {
        auto found = tunes_.find(file);
        if (found == tunes_.end())
            found = tunes_.emplace(file, Mix_LoadMUS(file.c_str())).first;
        return found->second;
    }

    int freeChannel() {
        int channel = Mix_GroupAvailable(-1);
        const int count = int(playbacks_->channelSerial.size());
        if (channel < 0 && count < kMostChannels) {
            playbacks_->channelSerial.resize(Mix_AllocateChannels(std::min(2 * count, kMostChannels)), 0);
            channel = Mix_GroupAvailable(-1);
        }
        return channel;
    }

    Sound* startChunk(const std::string& file, bool looped, bool paused, bool track) {
        Mix_Chunk* sound = chunk(file);
        const int channel = sound ? freeChannel() : -1;
        if (channel < 0)
            return nullptr;
        // A paused start is muted until the pause has taken hold, so that not
        // even one buffer of it is heard.
        if (paused)
            Mix_Volume(channel, 0);
        const bool started = Mix_PlayChannel(channel, sound, looped ? -1 : 0) == channel;
        if (paused)
            Mix_Pause(channel);
        Mix_Volume(channel, mixerVolume(effectsVolume()));
        if (!started)
            return nullptr;
        const std::uint64_t serial = ++playbacks_->lastSerial;
        playbacks_->channelSerial[channel] = serial;
        return track ? new SdlSound(playbacks_, channel, serial) : nullptr;
    }

    // One music stream plays at a time: starting another replaces it.
    Sound* startMusic(const std::string& file, bool looped, bool paused, bool track) {
        Mix_Music* music = tune(file);
        if (!music)
            return nullptr;
        if (paused)
            Mix_VolumeMusic(0);
        const bool started = Mix_PlayMusic(music, looped ? -1 : 1) == 0;
        if (paused)
            Mix_PauseMusic();
        Mix_VolumeMusic(mixerVolume(musicVolume()));
        if (!started)
            return nullptr;
        const std::uint64_t serial = ++playbacks_->lastSerial;
        playbacks_->musicSerial = serial;
        return track ? new SdlSound(playbacks_, kMusic, serial) : nullptr;
    }

    std::shared_ptr<Playbacks> playbacks_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tunes_;
};

} // namespace

std::unique_ptr<SoundEngine> openSdlSoundEngine() {
    if (mixerOwned)
        return nullptr;
    // Without this SDL installs its own SIGINT/SIGTERM handlers, and Ctrl+C
    // or a plain kill would no longer end the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    silenceAlsaErrors();
    // Without a sound card SDL still initialises (it falls back to ALSA);
    // only opening the device tells whether anything can be heard.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Load the MP3 and FLAC decoders now rather than during the first play.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_FLAC);
    return std::make_unique<SdlSoundEngine>();
}

} // namespace sound
