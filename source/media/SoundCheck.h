#pragma once
// Sounds (WAV, MP3) are checked for a complete structure and a format the
// engine plays before they are played: a cut or garbled file would
// otherwise play part of itself, noise or nothing, and say nothing about why.
#include <string>

#include "media/Bytes.h"
#include "media/Problem.h"

namespace grallow::media {

Problem checkSound(const std::string& path);
Problem checkSoundBytes(const Bytes& bytes);

} // namespace grallow::media
