#include "sound/SoundEngine.h"

sound::SoundEngine* engine = nullptr;

namespace sound {
// Placeholder until the SDL backend lands.
std::unique_ptr<SoundEngine> createSoundEngine() { return nullptr; }
} // namespace sound
