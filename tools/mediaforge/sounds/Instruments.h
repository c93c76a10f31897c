#pragma once
// The band that plays the menu tune.  Each call renders one note, from its
// attack to the end of its release, at about unit level.
#include "common/Rng.h"
#include "sounds/Dsp.h"

namespace forge::sounds {

double midiToHz(int note);

dsp::Samples leadNote(double hz, double seconds);  // bright pulse lead with vibrato
dsp::Samples bassNote(double hz, double seconds);  // round plucked bass
dsp::Samples organStab(double hz, double seconds); // short chord stab, one chord note
dsp::Samples kickDrum();
dsp::Samples snareDrum(Rng& rng);
dsp::Samples hiHat(Rng& rng, bool open);
dsp::Samples crashCymbal(Rng& rng);

} // namespace forge::sounds
