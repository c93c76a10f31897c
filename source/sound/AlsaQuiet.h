#pragma once

namespace sound {

// Stops libasound from printing its own diagnostics on standard error: on a
// machine without a sound card, every attempt to open the device prints a
// screenful.  The library is looked up at run time (SDL loads it), so the
// game needs no link to it; nothing happens when it is not loaded.
void silenceAlsaErrors();

} // namespace sound
