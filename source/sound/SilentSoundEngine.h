#pragma once
// The engine used when no audio device can be opened: it accepts every call,
// plays nothing, and hands out inert handles so that callers need no
// special case for a machine without sound.
#include "sound/SoundEngine.h"

namespace sound {

class SilentSoundEngine final : public SoundEngine {
public:
    Sound* play2D(const char* file, bool looped = false, bool startPaused = false,
                  bool track = false, int streamMode = STREAM_AUTO,
                  bool enableEffects = false) override;
};

} // namespace sound
