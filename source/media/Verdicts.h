#pragma once
// Every media file is checked once per run, and a problem is reported once on
// standard error ("grallow: PATH is damaged: WHAT"), however often the game
// asks for the file: the menus ask for the same picture on every screen.
#include <string>

#include "media/ModelWalk.h"
#include "media/Problem.h"

namespace grallow::media {

// The remembered verdict on the file at `path`, checked on first asking.
// Safe to ask from several threads; a verdict, once made, stays.
const Problem& pictureVerdict(const std::string& path);
const Problem& soundVerdict(const std::string& path);
const ModelWalk& modelVerdict(const std::string& path);

// Writes "grallow: PATH is PROBLEM" to standard error, the first time only
// for that file.
void reportOnce(const std::string& path, const std::string& problem);

} // namespace grallow::media
