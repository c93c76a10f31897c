#pragma once
// Crowd voices, shared by the goal cheer and the stadium murmur.  A voice is
// a buzz (the vocal cords) and breath noise shaped by three vowel formants;
// many of them at different pitches, vowels and distances make a crowd.
#include "common/Rng.h"
#include "sounds/Dsp.h"

namespace forge::sounds {

struct CrowdVoice {
    double start = 0.0;        // seconds into the output (may be negative)
    double length = 1.0;       // seconds, attack and release included
    double pitch = 150.0;      // Hz of the buzz
    double pitchRise = 0.0;    // a shout's glide up over its first half second, as a fraction
    double breath = 0.5;       // share of noise in the source, 0..1
    double formantScale = 1.0; // smaller heads, higher formants
    double syllableRate = 0.0; // Hz of the talking rhythm; 0 holds one vowel (a shout)
    double level = 1.0;
    double pan = 0.0;          // -1 left .. 1 right
};

// Adds one voice into `out`; samples outside `out` are left out.
void addCrowdVoice(dsp::Stereo& out, const CrowdVoice& voice, Rng& rng);

} // namespace forge::sounds
