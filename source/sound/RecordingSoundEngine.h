#pragma once
// An engine that plays nothing and remembers every call, in order: the tests
// and the headless simulator read what the game asked to hear.
#include "sound/SoundEngine.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sound {

// One play2D call with all its arguments.
struct PlayCall {
    std::string file;
    bool looped = false;
    bool startPaused = false;
    bool track = false;
    int streamMode = STREAM_AUTO;
    bool enableEffects = false;

    bool operator==(const PlayCall&) const = default;
};

class RecordingSoundEngine final : public SoundEngine {
public:
    RecordingSoundEngine();

    // Tracked calls get a handle whose stop() is recorded too.
    Sound* play2D(const char* file, bool looped = false, bool startPaused = false,
                  bool track = false, int streamMode = STREAM_AUTO,
                  bool enableEffects = false) override;

    // Every call since the engine was made.
    const std::vector<PlayCall>& calls() const;
    // The calls since the previous take (or since the start); clears that list.
    std::vector<PlayCall> takeStarted();
    // For each stop() on a handle, in order, the index in calls() of its play.
    const std::vector<std::size_t>& stops() const;
    // Tracked handles handed out and not yet dropped.
    int liveHandles() const;

private:
    struct Log {
        std::vector<PlayCall> calls;
        std::vector<PlayCall> sinceTake;
        std::vector<std::size_t> stops;
        int liveHandles = 0;
    };
    class RecordedSound;

    // Shared with the handles, so that a handle may outlive the engine.
    std::shared_ptr<Log> log_;
};

} // namespace sound
