#include "sound/SilentSoundEngine.h"

namespace sound {
namespace {

// A sound that was never heard: already finished, stopping it changes nothing.
class InertSound final : public Sound {
public:
    void stop() override {}
    bool isFinished() const override { return true; }
    void drop() override { delete this; }
};

} // namespace

Sound* SilentSoundEngine::play2D(const char*, bool, bool, bool track, int, bool) {
    return track ? new InertSound : nullptr;
}

} // namespace sound
