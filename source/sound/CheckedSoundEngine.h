#pragma once
// Wraps an engine so that every sound file is checked before it is played: a
// missing or damaged file is reported once on standard error and then stays
// silent (play2D returns null for it), whatever the backend.
#include <memory>

#include "sound/SoundEngine.h"

namespace sound {

std::unique_ptr<SoundEngine> checkFilesBeforePlaying(std::unique_ptr<SoundEngine> engine);

} // namespace sound
