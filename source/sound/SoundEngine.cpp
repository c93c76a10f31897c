/*
 * Picks the SDL backend, or the silent one when that gives null, and wraps either in the file
 * check; the caller sets the global engine.
 */
#include "sound/SoundEngine.h"

#include "sound/CheckedSoundEngine.h"
#include "sound/SdlSoundEngine.h"
#include "sound/SilentSoundEngine.h"

sound::SoundEngine* engine = nullptr;

namespace sound {

std::unique_ptr<SoundEngine> createSoundEngine() {
    std::unique_ptr<SoundEngine> backend = openSdlSoundEngine();
    if (!backend)
        backend = std::make_unique<SilentSoundEngine>();
    return checkFilesBeforePlaying(std::move(backend));
}

} // namespace sound
