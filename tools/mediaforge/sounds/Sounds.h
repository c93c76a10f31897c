#pragma once
// The game's sounds, synthesised in code.  Each returns the finished signal,
// already at the level it is written at.
#include "sounds/Dsp.h"

namespace forge::sounds {

dsp::Samples refereeWhistle(); // duduk.wav: one pea-whistle blast
dsp::Samples ballKick();       // dekme.wav: a boot striking the ball
dsp::Samples goalCheer();      // gol.wav: the crowd roars and dies away
dsp::Stereo stadiumLoop();     // stad.wav: crowd murmur, loops without a seam
dsp::Stereo menuTune();        // bocadale.mp3: a whole number of bars, loops without a seam

} // namespace forge::sounds
