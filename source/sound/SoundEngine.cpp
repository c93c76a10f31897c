#include "sound/SoundEngine.h"

#include "sound/SdlSoundEngine.h"
#include "sound/SilentSoundEngine.h"

sound::SoundEngine* engine = nullptr;

namespace sound {

std::unique_ptr<SoundEngine> createSoundEngine() {
    if (std::unique_ptr<SoundEngine> sdl = openSdlSoundEngine())
        return sdl;
    return std::make_unique<SilentSoundEngine>();
}

} // namespace sound
