#pragma once
// The SDL2_mixer backend: mixes every sound into one 44.1 kHz stereo output.
#include "sound/SoundEngine.h"

#include <memory>

namespace sound {

// Opens the audio device and returns the engine, or null when there is no
// usable device (or another SDL engine still holds the mixer, which is
// process-wide).  Destroying the engine releases the device, so engines can
// be opened one after another.
std::unique_ptr<SoundEngine> openSdlSoundEngine();

} // namespace sound
